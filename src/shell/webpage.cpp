#include "shell/webpage.h"

namespace vesk {

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

QWebEnginePage *WebPage::createWindow(WebWindowType type)
{
    return m_factory ? m_factory(type) : nullptr;
}

} // namespace vesk
