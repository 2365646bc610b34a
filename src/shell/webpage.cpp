/*
 * Makes the browser page show its own menu actions in Turkish and hands its new-window requests to
 * a factory the owner installs. The constructor relabels each engine action listed in the table,
 * and createWindow consults the factory whenever the engine asks for a new window.
 */
#include "shell/webpage.h"

#include <QAction>

namespace vesk {

namespace {

// The engine names its menu entries in English; the menus of selected text, form fields and links
// read in Turkish.
struct ActionText
{
    QWebEnginePage::WebAction action;
    const char16_t *text;
};
// Each entry is looked up with the page's action() and given the text, so an action not listed
// here keeps the engine's own wording.
constexpr ActionText TurkishActionTexts[] = {
    {QWebEnginePage::Back, u"Geri"},
    {QWebEnginePage::Forward, u"İleri"},
    {QWebEnginePage::Reload, u"Yenile"},
    {QWebEnginePage::Undo, u"Geri al"},
    {QWebEnginePage::Redo, u"Yinele"},
    {QWebEnginePage::Cut, u"Kes"},
    {QWebEnginePage::Copy, u"Kopyala"},
    {QWebEnginePage::Paste, u"Yapıştır"},
    {QWebEnginePage::PasteAndMatchStyle, u"Düz metin olarak yapıştır"},
    {QWebEnginePage::SelectAll, u"Tümünü seç"},
    {QWebEnginePage::Unselect, u"Seçimi kaldır"},
    {QWebEnginePage::OpenLinkInThisWindow, u"Bağlantıyı aç"},
    {QWebEnginePage::OpenLinkInNewWindow, u"Bağlantıyı yeni pencerede aç"},
    {QWebEnginePage::OpenLinkInNewTab, u"Bağlantıyı yeni pencerede aç"},
    {QWebEnginePage::CopyLinkToClipboard, u"Bağlantı adresini kopyala"},
    {QWebEnginePage::DownloadLinkToDisk, u"Bağlantıyı farklı kaydet"},
    {QWebEnginePage::CopyImageToClipboard, u"Resmi kopyala"},
    {QWebEnginePage::CopyImageUrlToClipboard, u"Resim adresini kopyala"},
    {QWebEnginePage::DownloadImageToDisk, u"Resmi farklı kaydet"},
    {QWebEnginePage::SavePage, u"Sayfayı farklı kaydet"},
    {QWebEnginePage::ViewSource, u"Sayfa kaynağını göster"},
};

} // namespace

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    // The texts are null-terminated UTF-16 literals, so fromUtf16 reads each one up to its
    // terminator.
    for (const ActionText &entry : TurkishActionTexts)
        action(entry.action)->setText(QString::fromUtf16(entry.text));
}

QWebEnginePage *WebPage::createWindow(WebWindowType type)
{
    // With no factory installed, nullptr is returned, and the engine opens no new window for the
    // request.
    return m_factory ? m_factory(type) : nullptr;
}

} // namespace vesk
