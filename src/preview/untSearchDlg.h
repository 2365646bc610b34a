#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vesk {

// "Önizleme : Metin Arama": the text to look for in the pages and whether case must match.
// No close box: "İptal" or Esc cancel.
class TSearchDlg : public QDialog
{
    Q_OBJECT
public:
    struct Query
    {
        QString text;
        bool matchCase = false;
    };

    explicit TSearchDlg(QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QCheckBox *matchCase() const { return m_matchCase; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *cancelButton() const { return m_cancel; }
    Query query() const;

    static std::optional<Query> ask(QWidget *parent);

private:
    QLineEdit *m_edit = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace vesk
