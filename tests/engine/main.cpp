#include <QGuiApplication>
#include <gtest/gtest.h>

// Font metrics and painting need a GUI application; the offscreen platform serves, also when
// the test list is read at build time without the test environment.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
