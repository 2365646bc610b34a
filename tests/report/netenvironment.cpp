/*
 * Registers a global gtest environment that creates one QCoreApplication before any test and
 * destroys it after all of them, giving network tests an event loop.
 */
#include "netenvironment.h"

#include <QCoreApplication>
#include <memory>

namespace {

class ApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // These are static because QCoreApplication keeps references to argc and argv for its
        // whole life.
        static int argc = 1;
        static char name[] = "report_test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
