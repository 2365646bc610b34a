/*
 * Tests the single-instance check, the decision whether a second copy may go on, the program's
 * information text and file time, and the Turkish labels on Qt's own dialog buttons. An
 * InstanceGuard is built from a name made by InstanceMutexName and a folder. A later guard with
 * the same name and folder reports alreadyRunning, and different versions give different names
 * that do not see each other. The information test passes fixed time and memory figures to
 * InformationText and compares the exact text it returns.
 */
#include "app/instanceguard.h"
#include "app/programinfo.h"
#include "text/version.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vesk::InstanceGuard;
using Button = vesk::UserInterface::Button;

TEST(SingleInstance, TheSameVersionNoticesTheFirstCopy)
{
    QTemporaryDir dir;
    const QByteArray name = vesk::InstanceMutexName(vesk::VersionNumbers{10, 0, 7, 0});
    EXPECT_EQ(name, "TfrmVESKWEB10070");

    auto first = std::make_unique<InstanceGuard>(name, dir.path());
    EXPECT_FALSE(first->alreadyRunning());
    InstanceGuard second(name, dir.path());
    EXPECT_TRUE(second.alreadyRunning());

    // A copy that was let in holds the lock too: a third start after the first ended still asks.
    first.reset();
    InstanceGuard third(name, dir.path());
    EXPECT_TRUE(third.alreadyRunning());
}

TEST(SingleInstance, ANewerVersionStartsWithoutAQuestion)
{
    QTemporaryDir dir;
    InstanceGuard older(vesk::InstanceMutexName(vesk::VersionNumbers{10, 0, 7, 0}), dir.path());
    InstanceGuard newer(vesk::InstanceMutexName(vesk::VersionNumbers{10, 0, 8, 0}), dir.path());
    EXPECT_FALSE(newer.alreadyRunning());
}

TEST(SingleInstance, OnlyYesLetsASecondCopyGoOn)
{
    // With no running copy the answer is ignored and the start goes on; with one, only Yes lets it
    // continue.
    EXPECT_TRUE(vesk::ContinueStart(false, Button::None));
    EXPECT_TRUE(vesk::ContinueStart(true, Button::Yes));
    EXPECT_FALSE(vesk::ContinueStart(true, Button::No));
    EXPECT_FALSE(vesk::ContinueStart(true, Button::None)) << "a box closed without an answer is no Yes";

    const vesk::UserInterface::Message message = vesk::SecondCopyMessage();
    EXPECT_TRUE(message.text.startsWith(QStringLiteral(
        "Vesk WEB Gezgini şu an çalışıyor durumda.\r\rBir bilgisayarda aynı anda birden fazla "
        "Vesk WEB Gezgini çalıştırılamaz. \rGörev Çubuğunda saatin yanındaki programın simgesini "
        "tıklayıp açabilirsiniz.\r\r")));
    EXPECT_FALSE(message.text.contains(u'\n')) << "lines are separated by single carriage returns";
    EXPECT_TRUE(message.caption.isEmpty());
    // Yes and No are bit flags, joined with OR into one int.
    EXPECT_EQ(message.buttons, int(Button::Yes) | int(Button::No));
    EXPECT_EQ(message.icon, vesk::UserInterface::Icon::None);
}

TEST(ProgramInfo, InformationLabel)
{
    const QDateTime fileTime(QDate(2026, 3, 5), QTime(7, 9, 0), Qt::UTC);
    // A total of 2 << 30 bytes is 2048 MB and 1536 << 20 bytes is 1536 MB; the expected text
    // writes 2048 with a dot as thousands separator.
    const vesk::MemoryStatus twoGigabytes{quint64(2) << 30, quint64(1536) << 20};
    EXPECT_EQ(vesk::InformationText("10.0.7.0", fileTime, twoGigabytes),
              QStringLiteral("Versiyon: 10.0.7.0\rVersiyon Günü: 05.03.2026\rVersiyon Saati: 07:09\r"
                             "Toplam Bellek: 2.048 MB\rKalan Bellek: 1.536 MB"));
    EXPECT_EQ(vesk::ApplicationTitle(), QStringLiteral("Vesk WEB - www.veskweb.com.tr"));
}

TEST(ProgramInfo, FileTimeIsUniversalAtTwoSeconds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The time is set to an odd second, 23:59:59, so the rounding checked below is visible.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59), Qt::UTC),
                                 QFileDevice::FileModificationTime));
    file.close();
    const QDateTime time = vesk::ProgramFileTime(path);
    EXPECT_EQ(time.timeSpec(), Qt::UTC);
    // The returned time is rounded down to an even second, 59 becoming 58, and it stays in UTC.
    EXPECT_EQ(time, QDateTime(QDate(2026, 1, 2), QTime(23, 59, 58), Qt::UTC));
    // A path that does not exist gives an invalid QDateTime rather than an exception.
    EXPECT_FALSE(vesk::ProgramFileTime(dir.filePath(QStringLiteral("yok"))).isValid());
}

TEST(ProgramInfo, QtsOwnButtonsAreTurkish)
{
    static int argc = 1;
    static char name[] = "shell_logic_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    // The check fails when Qt's Turkish catalogue cannot be loaded; the failure message names the
    // package that provides it.
    ASSERT_TRUE(vesk::InstallQtTurkishTexts(*app)) << "Qt's Turkish catalogue (qt6-translations-l10n)";

    // The second-copy question is answered with these buttons.
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    // Removing '&' drops the keyboard mnemonic marker, so only the visible label is compared.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Evet"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Hayır"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(u'&'), QStringLiteral("Tamam"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("İptal"));
}
