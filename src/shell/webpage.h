#pragma once

#include <QWebEnginePage>
#include <functional>

namespace vesk {

// A browser page whose new-window requests go to its window, which answers with a child window's
// page, or with none when no window can be opened.
class WebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using WindowFactory = std::function<QWebEnginePage *(WebWindowType type)>;

    WebPage(QWebEngineProfile *profile, QObject *parent);
    void setWindowFactory(WindowFactory factory) { m_factory = std::move(factory); }

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    WindowFactory m_factory;
};

} // namespace vesk
