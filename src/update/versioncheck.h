#pragma once

#include "update/updatetimer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>

namespace vesk::update {

// What every check request reports about the installation, as bytes in code page 1254.
struct CheckFacts
{
    QByteArray versionDigits;  // "10070"
    QByteArray timeOfDay;      // "14:07:09"
    QByteArray diskIdentifier; // trimmed
    QByteArray kulId;          // possibly empty
    QByteArray address;        // the address box text, trimmed
};

// server + "/program/versiyonpro.php?V=..&time&pcserino=..&tekrar=..&kul=..&adres=..", every value
// percent-encoded so that a blank, "&" or a Turkish letter in an address cannot break the query.
QByteArray CheckRequestAddress(const QByteArray &server, const CheckFacts &facts, int repeatFlag);
// "14:07:09"
QByteArray TimeOfDayText(const QTime &time);
// The name the previous executable is kept under: "VeskWEB." + yyyymmddhhnnss.
QString BackupName(const QDateTime &when);

// The version check of the main window: `TVerCont` asks the update server, `TMVersiyon` takes the
// download decision outside the answer handler. Transport, installation and the clock are hooks, so
// the whole conversation runs in a test with hand-driven timers.
class VersionCheck
{
public:
    static constexpr int FirstIntervalMs = 1000;
    static constexpr int IntervalMs = 600000;

    struct Hooks
    {
        std::function<CheckFacts()> facts;
        // Whether a request of the downloader is still running (a new check then waits).
        std::function<bool()> busy;
        std::function<void(const QByteArray &address)> sendCheck;
        std::function<void(const QByteArray &address)> startDownload;
        // Whether this copy can replace its own executable (false for a system package).
        std::function<bool()> canInstall;
    };

    VersionCheck(UpdateTimer &verCont, UpdateTimer &mVersiyon, QByteArray server, Hooks hooks);

    // Enables `TVerCont` with the first interval.
    void start();

    void TVerContTimer();
    void GETVersiyonDoneString(const QByteArray &answer);
    // The server did not answer: the next tick tries again.
    void checkFailed() {}
    void TMVersiyonTimer();
    // The download or its installation failed: checks go on at the ten-minute interval.
    void downloadFailed();

    int repeatFlag() const { return m_repeat; }
    const QByteArray &downloadAddress() const { return m_downloadAddress; }
    const QByteArray &server() const { return m_server; }

    static QString UpdateQuestion();   // "Yeni versiyonu şimdi güncellemek ister misiniz?"
    static QString ReminderQuestion(); // "10 dakika sonra tekrar hatırlatmamı ister misiniz?"
    static QString QuestionCaption();  // "Güncelleme"
    // Told once a run when a newer version exists but this copy cannot replace itself.
    static QString SystemPackageNotice();

private:
    UpdateTimer &m_verCont;
    UpdateTimer &m_mVersiyon;
    QByteArray m_server;
    Hooks m_hooks;
    int m_repeat = 0;
    QByteArray m_downloadAddress;
    bool m_noticeShown = false;
};

} // namespace vesk::update
