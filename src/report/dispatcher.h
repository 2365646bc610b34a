#pragma once

#include "report/routetable.h"
#include "text/envelope.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace vesk::engine {
class Report;
}

namespace vesk::report {

// One request of the wait window, without the window: fetch the envelope for the request text,
// pick the form by its report code, preview it, and switch the message poll back on however the
// request ends.
class Dispatcher
{
public:
    // The seams of a request; each has a working default.
    struct Hooks
    {
        // GET of a complete address (FetchText without trace).
        std::function<QByteArray(const QByteArray &address)> fetch;
        // Switches the main window's message-polling timer.
        std::function<void(bool on)> setPolling;
        // Shows the report modally and returns when its window is closed (by default the preview
        // the program installed).
        std::function<void(engine::Report &report, QWidget *parent)> preview;
        // Opens the label window, the scanner or the handheld terminal and returns when it is
        // closed (by default the window the program installed, else the "not available" message).
        std::function<void(const Route &route, const Envelope &envelope, QWidget *parent)> openSpecial;
        // The message-polling request (the program installs the poll); by default it does nothing.
        std::function<void(const QByteArray &request)> poll;
    };

    Dispatcher();
    explicit Dispatcher(Hooks hooks);

    Hooks &hooks() { return m_hooks; }

    // Carries out `request` for the application address (the address box text, untrimmed,
    // code page 1254). Never throws; every failure ends in a message to the user.
    void run(const QByteArray &applicationAddress, const QByteArray &request, QWidget *parent = nullptr);

private:
    void runReport(const QByteArray &applicationAddress, const QByteArray &request, QWidget *parent);

    Hooks m_hooks;
};

} // namespace vesk::report
