/*
 * Builds the address screen laid over the main window: a gradient background and a centred white
 * panel with labels, an editable address box with a go button, an optional directory list and a
 * settings link. ShadowPanel paints the panel's face and its fading border. AddressPanel
 * re-centres that panel through placeInnerPanel on construction, on each resize and whenever
 * setDirectory shows or hides the list, which switches it between a short and a tall height.
 */
#include "shell/addresspanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int InnerWidth = 560;
constexpr int InnerHeight = 236;
constexpr int InnerHeightWithList = 502;
const QColor BorderColour(0x3a, 0x6e, 0xa5);

} // namespace

ShadowPanel::ShadowPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnUst"));
}

void ShadowPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The face is inset ShadowSteps (4) pixels on each side, leaving a 4-pixel band around it for
    // the rings.
    const QRect inner = rect().adjusted(ShadowSteps, ShadowSteps, -ShadowSteps, -ShadowSteps);
    // Darkest next to the panel, fading outwards.
    for (int step = 0; step < ShadowSteps; ++step) {
        QColor c = BorderColour;
        c.setAlpha(ShadowAlpha[step]);
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        // Step 0 draws just outside the face with alpha 128, and step 3 draws four pixels out with
        // alpha 32. Right and bottom grow by one less because drawRect with a one-pixel pen draws
        // one pixel past a QRect's right and bottom edges, so each ring stays even on all sides.
        p.drawRect(inner.adjusted(-step - 1, -step - 1, step, step));
    }
    p.fillRect(inner, Qt::white);
}

AddressPanel::AddressPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnAna"));
    setAutoFillBackground(false);

    m_pnUst = new ShadowPanel(this);
    auto *layout = new QVBoxLayout(m_pnUst);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(8);

    m_information = new QLabel(m_pnUst);
    m_information->setObjectName(QStringLiteral("lbBilgi"));
    QFont small = m_information->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_information->setFont(small);
    m_information->setStyleSheet(QStringLiteral("color: #606060;"));
    layout->addWidget(m_information, 0, Qt::AlignLeft);

    auto *product = new QLabel(QStringLiteral("EnvoPRO"), m_pnUst);
    product->setObjectName(QStringLiteral("lbUrun"));
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 2.4);
    big.setBold(true);
    product->setFont(big);
    product->setStyleSheet(QStringLiteral("color: #1f5fa8;"));
    layout->addWidget(product, 0, Qt::AlignHCenter);

    auto *prompt = new QLabel(QStringLiteral("Lütfen EnvoPRO adresini giriniz."), m_pnUst);
    prompt->setObjectName(QStringLiteral("lbIstem"));
    layout->addWidget(prompt, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    m_edAdres = new QComboBox(m_pnUst);
    m_edAdres->setObjectName(QStringLiteral("edAdres"));
    m_edAdres->setEditable(true);
    m_edAdres->setInsertPolicy(QComboBox::NoInsert);
    m_edAdres->setEditText(QStringLiteral("http://"));
    m_edAdres->setMinimumHeight(28);
    row->addWidget(m_edAdres, 1);
    m_btnGit = new QPushButton(QStringLiteral("Adrese Git"), m_pnUst);
    m_btnGit->setObjectName(QStringLiteral("btnGit"));
    m_btnGit->setMinimumHeight(28);
    m_btnGit->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_btnGit);
    layout->addLayout(row);

    m_listeRZ = new QTreeWidget(m_pnUst);
    m_listeRZ->setObjectName(QStringLiteral("ListeRZ"));
    m_listeRZ->setColumnCount(2);
    m_listeRZ->setRootIsDecorated(false);
    m_listeRZ->setHeaderHidden(true);
    m_listeRZ->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_listeRZ->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_listeRZ->header()->setStretchLastSection(false);
    // Hidden until setDirectory gets entries; stretch factor 1 gives it the extra height of the
    // tall panel.
    m_listeRZ->hide();
    layout->addWidget(m_listeRZ, 1);
    layout->addStretch();

    m_btnAyarlar = new QPushButton(QStringLiteral("Ayarlar"), m_pnUst);
    m_btnAyarlar->setObjectName(QStringLiteral("btnAyarlar"));
    m_btnAyarlar->setFlat(true);
    m_btnAyarlar->setCursor(Qt::PointingHandCursor);
    m_btnAyarlar->setStyleSheet(QStringLiteral("color: #1f5fa8; text-decoration: underline;"));
    layout->addWidget(m_btnAyarlar, 0, Qt::AlignRight);

    placeInnerPanel();
}

void AddressPanel::setDirectory(const QStringList &entries)
{
    m_listeRZ->clear();
    for (const QString &entry : entries) {
        // Splits at each tab: the first field fills column 0 and the rest, rejoined with tabs,
        // fills column 1. So "a<TAB>b<TAB>c" gives "a" and "b<TAB>c", and an entry with no tab
        // leaves column 1 empty.
        const QStringList parts = entry.split(u'\t');
        auto *item = new QTreeWidgetItem(m_listeRZ);
        item->setText(0, parts.value(0));
        item->setText(1, parts.mid(1).join(u'\t'));
    }
    // The list shows only for a non-empty set, then the panel is placed again so its height
    // follows.
    m_listeRZ->setVisible(!entries.isEmpty());
    placeInnerPanel();
}

QString AddressPanel::selectedDirectoryEntry() const
{
    const QTreeWidgetItem *item = m_listeRZ->currentItem();
    // An entry whose second column is empty still comes back with a trailing tab.
    return item ? item->text(0) + u'\t' + item->text(1) : QString();
}

void AddressPanel::resizeEvent(QResizeEvent *)
{
    placeInnerPanel();
}

void AddressPanel::placeInnerPanel()
{
    // isVisibleTo asks whether the list would show once this widget does, so the height is right
    // even before the address panel is shown. Example: an 800×600 widget without the list gives a
    // 560×236 panel at (120, 182). The height is not limited by the widget's own height.
    const int height = m_listeRZ->isVisibleTo(this) ? InnerHeightWithList : InnerHeight;
    const int width = qMin(InnerWidth, this->width());
    // Centred, halves rounded toward zero.
    m_pnUst->setGeometry(this->width() / 2 - width / 2, this->height() / 2 - height / 2, width, height);
}

void AddressPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xdd, 0xe8, 0xf4));
    gradient.setColorAt(1, QColor(0xa9, 0xc1, 0xdc));
    p.fillRect(rect(), gradient);
}

} // namespace vesk
