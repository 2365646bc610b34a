/*
 * Tests the folder each kind of file dialog opens in. FileDialogFolder returns the folder last
 * remembered for a kind while that folder exists, and Documents (or home) otherwise.
 * RememberFileDialogFolder stores the folder of a chosen file in the settings file. The Qt user
 * interface's save and open dialogs start in that folder and remember the user's choice under the
 * kind they are given.
 */
#include "platform/filefolders.h"
#include "platform/qt/qtuserinterface.h"
#include "platform/settings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

// Same default as the code under test expects: Documents, or home when there is no Documents
// folder.
QString Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

class FileFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Settings go to a file in the temporary folder, so each test starts with none remembered
        // and never touches real settings; TearDown switches back.
        Settings::setSettingsFile(dir.filePath(QStringLiteral("ayar.ini")));
    }
    void TearDown() override { Settings::setSettingsFile({}); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileFoldersTest, EachKindRemembersItsOwnFolderWhileItExists)
{
    EXPECT_EQ(FileDialogFolder(QStringLiteral("Rapor")), Documents()) << "the first time: documents";
    QDir(dir.path()).mkdir(QStringLiteral("raporlar"));
    // Given a file path, the file's folder is what is remembered.
    RememberFileDialogFolder(QStringLiteral("Rapor"), dir.filePath(QStringLiteral("raporlar/fis.QRP")));
    EXPECT_EQ(FileDialogFolder(QStringLiteral("Rapor")), dir.filePath(QStringLiteral("raporlar")));
    EXPECT_EQ(FileDialogFolder(QStringLiteral("Aktarim")), Documents()) << "exports keep their own folder";
    QDir(dir.filePath(QStringLiteral("raporlar"))).removeRecursively();
    // Once the remembered folder is removed, the kind falls back to the default.
    EXPECT_EQ(FileDialogFolder(QStringLiteral("Rapor")), Documents()) << "a folder that went away";
}

TEST_F(FileFoldersTest, TheQtDialogOpensThereAndRemembersTheChoice)
{
    static int argc = 1;
    static char name[] = "platform_test";
    static char *argv[] = {name, nullptr};
    // The Qt dialogs need a widget application; one is made only if none exists.
    if (!qApp)
        new QApplication(argc, argv);
    InstallQtUserInterface();
    const QString target = dir.filePath(QStringLiteral("rapor.QRP"));
    QString openedIn;
    // Runs inside the dialog's own event loop. It records where the dialog opened, types a full
    // path as a user would, and accepts.
    auto answerDialog = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        openedIn = dialog->directory().absolutePath();
        // As a user types a full path into the name box.
        if (auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            box->setText(target);
        static_cast<QDialog *>(dialog)->accept();
    };
    // Scheduled before the call, because saveFile blocks until the dialog closes.
    QTimer::singleShot(200, answerDialog);
    // The fields in order are title, filters, default suffix, default name and kind; the kind
    // "Rapor" selects the remembered folder.
    const auto answer = ui().saveFile({QStringLiteral("Raporu Kaydet"),
                                       {QStringLiteral("Rapor Dosyası (*.QRP)")},
                                       QStringLiteral("QRP"),
                                       QStringLiteral("Belge1"),
                                       QStringLiteral("Rapor")});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(openedIn, QDir(Documents()).absolutePath());
    EXPECT_EQ(QFileInfo(answer->path).absoluteFilePath(), QFileInfo(target).absoluteFilePath());

    // The report file is created so the open dialog has an existing file to accept.
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    QTimer::singleShot(200, answerDialog);
    ui().openFile({QStringLiteral("Raporu Yükle"),
                   {QStringLiteral("Rapor Dosyası (*.QRP)")},
                   QStringLiteral("QRP"),
                   QString(),
                   QStringLiteral("Rapor")});
    // The open dialog starts where the save dialog's choice was remembered.
    EXPECT_EQ(openedIn, QDir(dir.path()).absolutePath()) << "the folder of the last prepared report";
    // Resets the interface so later tests do not reach this one's Qt dialogs.
    setUserInterface(nullptr);
}
