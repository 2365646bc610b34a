/*
 * Builds the text-search prompt and turns its answer into a Query. ask runs the dialog modally,
 * and only an accepted run yields the edit's text and the case box; any other ending yields no
 * query.
 */
#include "preview/untSearchDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

TSearchDlg::TSearchDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(QStringLiteral("Önizleme : Metin Arama"));
    auto *label = new QLabel(QStringLiteral("Aranacak metin :"), this);
    m_edit = new QLineEdit(this);
    label->setBuddy(m_edit);
    m_matchCase = new QCheckBox(QStringLiteral("Büyüh/Küçük harf eşleştir"), this);
    m_cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_search = new QPushButton(QStringLiteral("Ara"), this);
    // As the default button, the search button accepts the dialog when Enter is pressed in the
    // text box.
    m_search->setDefault(true);
    connect(m_search, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_search);
    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_edit, 0, 1);
    layout->addWidget(m_matchCase, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    m_edit->setMinimumWidth(220);
    m_edit->setFocus();
}

TSearchDlg::Query TSearchDlg::query() const
{
    return {m_edit->text(), m_matchCase->isChecked()};
}

std::optional<TSearchDlg::Query> TSearchDlg::ask(QWidget *parent)
{
    TSearchDlg dialog(parent);
    // Only acceptance yields a query, so an empty text accepted with the search button still comes
    // back as one.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.query();
}

} // namespace vesk
