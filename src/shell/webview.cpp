/*
 * Makes the embedded browser view refuse every drag and drop, and lets it show a context menu only
 * over selected text or editable content. Drops are refused on the view itself and on each child
 * widget the engine adds, whose drag events this view's filter swallows.
 */
#include "shell/webview.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEngineContextMenuRequest>

namespace vesk {

WebView::WebView(QWidget *parent)
    : QWebEngineView(parent)
{
    setAcceptDrops(false);
}

bool WebView::OffersContextMenu(const QString &selectedText, bool editable)
{
    // Example: a right-click on plain page text with nothing selected gives false, and a click in
    // a text field gives true.
    return editable || !selectedText.isEmpty();
}

void WebView::contextMenuEvent(QContextMenuEvent *event)
{
    const QWebEngineContextMenuRequest *request = lastContextMenuRequest();
    if (!request || !OffersContextMenu(request->selectedText(), request->isContentEditable())) {
        // Accepting the event without a menu keeps it from reaching the parent widget.
        event->accept();
        return;
    }
    QMenu *menu = createStandardContextMenu();
    // popup() does not block, so the menu deletes itself once it is closed rather than being freed
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool WebView::event(QEvent *event)
{
    // The page is drawn by an inner widget made by the engine; it must refuse drops as well.
    if (event->type() == QEvent::ChildPolished) {
        if (auto *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType()) {
            static_cast<QWidget *>(child)->setAcceptDrops(false);
            child->installEventFilter(this);
        }
    }
    return QWebEngineView::event(event);
}

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        // Returning true stops the child from seeing the event, and ignore() tells the drag source
        // the drop is refused.
        return true;
    default:
        return QWebEngineView::eventFilter(watched, event);
    }
}

} // namespace vesk
