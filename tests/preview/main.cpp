#include "platform/qt/qtuserinterface.h"
#include "preview/textpromptdialog.h"

#include <QApplication>
#include <gtest/gtest.h>

// Painting, fonts and the preview's widgets need an application (the offscreen platform in tests).
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The dialogs the program installs at start.
    vesk::InstallQtUserInterface();
    vesk::setTextPromptDialog(&vesk::TextPromptDialog::ask);
    return RUN_ALL_TESTS();
}
