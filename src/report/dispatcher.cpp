#include "report/dispatcher.h"

#include "forms/framework/reportform.h"
#include "lists/preview.h"
#include "platform/userinterface.h"
#include "report/dispatchtable.h"
#include "report/envelopestate.h"
#include "report/fetchtext.h"
#include "text/errors.h"
#include "text/fields.h"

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
    const std::function<void(bool)> &m_setPolling;
};

Dispatcher::Hooks WithDefaults(Dispatcher::Hooks hooks)
{
    if (!hooks.fetch)
        hooks.fetch = [](const QByteArray &address) { return FetchText(address, false); };
    if (!hooks.setPolling)
        hooks.setPolling = [](bool) {};
    if (!hooks.preview)
        hooks.preview = [](engine::Report &report, QWidget *parent) { PreviewReport(report, parent); };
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

QString Dispatcher::NoDataMessage()
{
    return QStringLiteral("Raporlanacak data mevcut değil...");
}

void Dispatcher::run(const QByteArray &applicationAddress, const QByteArray &request, QWidget *parent)
{
    const PollingBackOn pollingBackOn(m_hooks.setPolling);
    try {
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
    state.clearReply();
    state.setReply(m_hooks.fetch(applicationAddress + "/p" + request));

    if (TrimBytes(state.reply()).isEmpty() || !state.hasData()) {
        ui().inform(NoDataMessage(), QString(), parent);
        return;
    }

    const std::optional<Route> route = RouteFor(state.envelope());
    if (!route)
        return; // an unknown code opens nothing

    // The label window, the scanner and the handheld terminal are not part of this version yet.
    std::unique_ptr<forms::ReportForm> form;
    if (route->kind == Route::Kind::ReportForm)
        form = CreateReportForm(*route, state.envelope());
    if (!form) {
        ui().inform(NotAvailableMessage(*route), QString(), parent);
        return;
    }

    engine::Report &report = form->report();
    report.title = route->title;
    if (route->tag != 0)
        form->setTag(route->tag);
    for (const auto &[name, caption] : route->labelCaptions)
        report.label(name).caption = caption;
    m_hooks.preview(report, parent);
}

} // namespace vesk::report
