/*
 * Runs one request. A message-poll request goes straight to the poll hook; any other is fetched,
 * prepared and shown through the hooks, and exceptions end in a critical message box. Hooks left
 * empty are filled once in the constructor, so run never calls an empty function. A guard built
 * before the try switches polling back on as run leaves, after any error message has been shown.
 */
#include "report/dispatcher.h"

#include "platform/userinterface.h"
#include "report/envelopestate.h"
#include "report/fetchtext.h"
#include "report/preparation.h"
#include "report/windowhooks.h"
#include "text/errors.h"

namespace vesk::report {

namespace {

// Switches the poll back on when a request ends, whichever way it ends.
class PollingBackOn
{
public:
    explicit PollingBackOn(const std::function<void(bool)> &setPolling)
        : m_setPolling(setPolling)
    {}
    ~PollingBackOn()
    {
        if (m_setPolling)
            m_setPolling(true);
    }
    PollingBackOn(const PollingBackOn &) = delete;
    PollingBackOn &operator=(const PollingBackOn &) = delete;

private:
    // A reference, not a copy, so the function must outlive the guard; run passes the Dispatcher's
    // own member.
    const std::function<void(bool)> &m_setPolling;
};

Dispatcher::Hooks WithDefaults(Dispatcher::Hooks hooks)
{
    if (!hooks.fetch)
        hooks.fetch = [](const QByteArray &address) { return FetchText(address, false); };
    if (!hooks.setPolling)
        hooks.setPolling = [](bool) {};
    if (!hooks.preview) {
        hooks.preview = [](engine::Report &report, QWidget *parent) {
            // The installed preview is looked up on each call, so a window installed after the
            // Dispatcher was built is still used.
            if (InstalledWindows().preview)
                InstalledWindows().preview(report, parent);
        };
    }
    if (!hooks.openSpecial) {
        hooks.openSpecial = [](const Route &route, const Envelope &envelope, QWidget *parent) {
            const WindowHooks::SpecialWindow &open = InstalledWindows().special(route.kind);
            if (open)
                open(route, envelope, parent);
            else
                ui().inform(NotAvailableMessage(route), QString(), parent);
        };
    }
    if (!hooks.poll)
        hooks.poll = [](const QByteArray &) {};
    return hooks;
}

} // namespace

Dispatcher::Dispatcher()
    : Dispatcher(Hooks{})
{}

Dispatcher::Dispatcher(Hooks hooks)
    : m_hooks(WithDefaults(std::move(hooks)))
{}

void Dispatcher::run(const QByteArray &applicationAddress, const QByteArray &request, QWidget *parent)
{
    const PollingBackOn pollingBackOn(m_hooks.setPolling);
    try {
        // Any request containing this text anywhere counts as a poll and is not fetched as a
        // report.
        if (request.contains("mesajal")) {
            m_hooks.poll(request);
            return;
        }
        runReport(applicationAddress, request, parent);
    } catch (const ConversionError &error) {
        ui().message({QStringLiteral("Rapor hazırlanamadı: sunucudan gelen bir değer sayıya çevrilemedi.\r") +
                          error.message(),
                      QString(), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                     parent);
    } catch (const VeskError &error) {
        ui().message({QStringLiteral("Rapor hazırlanamadı.\r") + error.message(), QString(),
                      int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                     parent);
    } catch (const std::exception &error) {
        ui().message({QStringLiteral("Rapor hazırlanamadı.\r") + QString::fromLocal8Bit(error.what()),
                      QString(), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                     parent);
    }
}

void Dispatcher::runReport(const QByteArray &applicationAddress, const QByteArray &request, QWidget *parent)
{
    EnvelopeState &state = EnvelopeState::current();
    // The old reply is cleared before the new request is recorded, so a fetch that throws leaves
    // no earlier reply paired with the new request.
    state.clearReply();
    state.setRequest(applicationAddress, request);
    // The parts are joined as they are: address A and request R fetch A/pR.
    state.setReply(m_hooks.fetch(applicationAddress + "/p" + request));

    PreparedReport prepared = PrepareReport(state.envelope());
    switch (prepared.outcome) {
    case PreparedReport::Outcome::Ready:
        m_hooks.preview(*prepared.report, parent);
        return;
    case PreparedReport::Outcome::SpecialWindow:
        m_hooks.openSpecial(*prepared.route, state.envelope(), parent);
        return;
    case PreparedReport::Outcome::NoData:
    case PreparedReport::Outcome::NotAvailable:
        ui().inform(prepared.message, QString(), parent);
        return;
    // Unlike NoData and NotAvailable, no message is shown.
    case PreparedReport::Outcome::UnknownCode:
        return; // an unknown code opens nothing
    }
}

} // namespace vesk::report
