#pragma once

#include <QWebEngineView>

namespace vesk {

// The embedded browser: context menus only on selected text and editable form controls, and
// nothing can be dropped on it.
class WebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent);

    // Whether a context menu is offered for what was clicked.
    static bool OffersContextMenu(const QString &selectedText, bool editable);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vesk
