/*
 * The label printing dialog. FormCreate reads the design and items from the envelope into three
 * tabs. layoutPass turns the design grid and geometry editors into a LabelLayout, hands it to the
 * sheet and mirrors it as an on-screen mock-up. layoutPass runs again on a tab change, when the
 * design grid loses focus, after a font is applied, after printing and after a failed save.
 * Printing copies the item grid into a member vector that the sheet reads through a pointer during
 * the preview. The envelope is held by reference and must outlive the dialog.
 */
#include "barcode/untBarkod.h"

#include "barcode/designstore.h"
#include "platform/settings.h"
#include "platform/userinterface.h"
#include "report/windowhooks.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesk::barcode {

using namespace Qt::StringLiterals;

namespace {

// Shown in the mock-up's barcode and registry caption, whatever the items hold.
const QString SampleNumber = u"25501020304050000010800001"_s;
// The nine element keys of the mock-up, one per row of the design grid; each gets a heading
// caption (key + "B") and a data caption (key + "L").
const QString AllKeys = u"EMATNBKYR"_s;

// Builds a layout element's screen font from its family, point size, bold and italic flags.
QFont ScreenFont(const engine::FontSpec &spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.sizePt);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace

void BarcodeView::setSymbol(Symbology symbology, const QString &text)
{
    // update() only schedules a repaint; the symbol is encoded afresh in each paintEvent rather
    // than stored.
    m_symbology = symbology;
    m_text = text;
    update();
}

void BarcodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The text is turned into code page 1254 bytes, as the sheet's data is, so the view refuses
    // exactly what printing would.
    const Symbol symbol = EncodeSymbol(m_symbology, ToCp1254(m_text));
    if (!symbol.error.isEmpty()) {
        // A refusal is shown as wrapped text in the barcode's place.
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, symbol.error);
        return;
    }
    // The bars in millimetres, one pixel per 1/3.8 mm as on the mock-up.
    painter.scale(PixelsPerMm, PixelsPerMm);
    // The widget's pixel size becomes a box in millimetres, so the bars from PlaceBars land on the
    // widget once the painter is scaled.
    for (const QRectF &bar : PlaceBars(symbol, QSizeF(width() / PixelsPerMm, height() / PixelsPerMm)))
        painter.fillRect(bar, Qt::black);
}

TfrmBarkod::TfrmBarkod(const Envelope &envelope, std::function<QByteArray()> applicationAddress,
                       QWidget *parent)
    : QDialog(parent)
    , m_envelope(envelope)
    , m_applicationAddress(std::move(applicationAddress))
{
    setWindowTitle(u"Taşınır Barkod Basımı"_s);
    // The tabs must be built before the connections and the event filter below, because building
    // them creates SpeedButton1 and AyarG.
    PageControl1 = new QTabWidget(this);
    buildItemsTab();
    buildDesignTab();
    buildGeometryTab();

    btnHKaydet = new QPushButton(u"Ayarları Kaydet"_s, this);
    BitBtn1 = new QPushButton(u"Etiket Yazdır"_s, this);
    RzBitBtn1 = new QPushButton(u"Tek Etiket Yazdır"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHKaydet);
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(PageControl1, 1);
    main->addLayout(buttons);

    connect(btnHKaydet, &QPushButton::clicked, this, [this] { btnHKaydetClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(false); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(true); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { layoutPass(); });
    AyarG->installEventFilter(this);
    resize(760, 560);
    // Runs last, once every widget exists, because it fills the grids and editors and ends with a
    // layout pass.
    FormCreate();
}

void TfrmBarkod::buildItemsTab()
{
    // Seven columns, one per item text the sheet prints; FormCreate adds the rows and headers.
    GListe = new QTableWidget(0, 7);
    PageControl1->addTab(GListe, u"Taşınırlar"_s);
}

void TfrmBarkod::buildDesignTab()
{
    auto *page = new QWidget;
    auto *panel = new QFrame(page);
    panel->setStyleSheet(u"QFrame#panel { background: #c0c0c0; }"_s);
    panel->setObjectName(u"panel"_s);
    panel->setMinimumHeight(200);
    Shape6 = new QFrame(panel);
    Shape6->setObjectName(u"Shape6"_s);
    Shape6->setStyleSheet(
        u"QFrame#Shape6 { background: white; border: 1px solid black; border-radius: 8px; }"_s);
    // Nine keys times two suffixes give 18 captions. All are children of the white label frame, so
    // they are positioned in its coordinates.
    for (QChar key : AllKeys) {
        for (const QString &suffix : {u"B"_s, u"L"_s}) {
            auto *caption = new QLabel(Shape6);
            caption->setObjectName(key + suffix);
            caption->setStyleSheet(u"background: transparent;"_s);
            m_mock.insert(key + suffix, caption);
        }
    }
    BL = new BarcodeView(Shape6);
    // Nine rows, one per element, and six columns in the order FormCreate writes them and
    // settingsRows reads them back.
    AyarG = new QTableWidget(9, 6);
    AyarG->setHorizontalHeaderLabels(SettingsHeaders);
    AyarG->verticalHeader()->setVisible(false);
    SpeedButton1 = new QPushButton(u" Yazı Tipi"_s);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(panel);
    layout->addWidget(AyarG, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    PageControl1->addTab(page, u"Basılacaklar"_s);
}

void TfrmBarkod::buildGeometryTab()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // Every editor goes down to -1000, so negative values from the design can be shown; the upper
    // limit differs per field.
    auto spin = [form](const QString &text, int maximum) {
        auto *box = new QSpinBox;
        box->setRange(-1000, maximum);
        form->addRow(text, box);
        return box;
    };
    edUst = spin(u"Üst Boşluk (mm)"_s, 2000);
    edSol = spin(u"Sol Boşluk (mm)"_s, 2000);
    edEn = spin(u"Etiket Eni (mm)"_s, 2000);
    edYatay = spin(u"Yatay Boşluk (mm)"_s, 2000);
    edBoy = spin(u"Etiket Boyu (mm)"_s, 2000);
    edDikey = spin(u"Dikey Boşluk (mm)"_s, 2000);
    edYanyana = spin(u"Yanyana Etiket Adedi"_s, 20);
    edAltalta = spin(u"Altalta Etiket Adedi"_s, 200);
    edSutun = spin(u"Sütun"_s, 2000);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({u"Sürekli Form"_s, u"A4 Sayfa"_s});
    form->addRow(u"Sayfa Tipi"_s, ComboBox1);
    BasCB = new QComboBox;
    BasCB->addItems({u"Yatay"_s, u"Dikey"_s});
    form->addRow(u"Basım Tipi"_s, BasCB);
    PageControl1->addTab(page, u"Etiket Ayarı"_s);
}

void TfrmBarkod::FormCreate()
{
    PageControl1->setCurrentIndex(0);
    try {
        // Only a VeskError from parsing is caught. The message is shown and the design is then
        // parsed from empty text.
        m_design = ParseDesign(m_envelope.fixedFields);
    } catch (const VeskError &error) {
        // A page setting that is no number: the rest of the design is still read.
        ui().message(
            {error.message(), windowTitle(), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
            this);
        m_design = ParseDesign(QByteArray());
    }
    const SheetGeometry &g = m_design.geometry;
    // Pairs each editor with its geometry field; this order matches the order in which geometry()
    // builds SheetGeometry.
    const std::pair<QSpinBox *, int> editors[] = {
        {edUst, g.top},     {edSol, g.left},          {edEn, g.width},       {edYatay, g.horizontalGap},
        {edBoy, g.height},  {edDikey, g.verticalGap}, {edYanyana, g.across}, {edAltalta, g.down},
        {edSutun, g.column}};
    for (const auto &[editor, value] : editors)
        editor->setValue(value);
    // Print type 1 selects the second entry and sets landscape; any other value falls back to the
    // first entry.
    BasCB->setCurrentIndex(g.printType == 1 ? 1 : 0);
    m_state.landscape = g.printType == 1;

    for (int r = 0; r < 9; ++r) {
        const ElementRow &row = m_design.rows[std::size_t(r)];
        const QString cells[] = {row.heading, row.row, row.column, row.shown, row.fontName, row.size};
        for (int c = 0; c < 6; ++c)
            AyarG->setItem(r, c, new QTableWidgetItem(cells[c]));
    }

    m_items = ReadItems(m_envelope, m_design.institution);
    // The location header is appended after the fixed item headers.
    GListe->setHorizontalHeaderLabels(ItemHeaders + QStringList{m_items.locationHeader});
    GListe->setRowCount(int(m_items.rows.size()));
    for (int r = 0; r < int(m_items.rows.size()); ++r) {
        for (int c = 0; c < 7; ++c)
            GListe->setItem(r, c, new QTableWidgetItem(m_items.rows[std::size_t(r)][std::size_t(c)]));
    }
    GListe->resizeColumnsToContents();

    // The longest item number fills the barcode view and the N data caption. placeMockUp later
    // puts the sample number into the view, but it never sets the N caption, which keeps this
    // number.
    const QString longest = m_items.longestNumber();
    BL->setSymbol(m_state.symbology, longest);
    m_mock.value(u"NL"_s)->setText(longest);
    layoutPass();
}

ElementRows TfrmBarkod::settingsRows() const
{
    ElementRows rows;
    for (int r = 0; r < 9; ++r) {
        // A cell without an item reads as an empty string, so an unedited grid still yields nine
        // rows.
        auto cell = [this, r](int c) { return AyarG->item(r, c) ? AyarG->item(r, c)->text() : QString(); };
        rows[std::size_t(r)] = {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5)};
    }
    return rows;
}

SheetGeometry TfrmBarkod::geometry() const
{
    return {edUst->value(),   edSol->value(),       edEn->value(),      edYatay->value(),
            edBoy->value(),   edDikey->value(),     edYanyana->value(), edAltalta->value(),
            edSutun->value(), BasCB->currentIndex()};
}

void TfrmBarkod::layoutPass()
{
    // The page type is read at each pass: index 1 means A4, anything else continuous form.
    const PaperType paper = ComboBox1->currentIndex() == 1 ? PaperType::A4 : PaperType::ContinuousForm;
    try {
        m_layout = LayOutLabel(settingsRows(), geometry(), paper, m_items.locationHeader, m_state);
    } catch (const ConversionError &error) {
        ui().message(
            {error.message(), windowTitle(), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
            this);
        return;
    }
    m_sheet.apply(m_layout);
    placeMockUp();
}

void TfrmBarkod::placeMockUp()
{
    // The label frame sits 12 pixels in from the panel's corner, sized from the layout's frame.
    Shape6->setGeometry(12, 12, m_layout.frame.width(), m_layout.frame.height());
    // The Y element shows a registry number instead of a room only when the location header is
    // exactly this text.
    const bool registry = m_items.locationHeader == u"Sicil Numarası";
    const std::array<QString, 7> sample =
        m_items.rows.empty() ? std::array<QString, 7>{} : m_items.rows.front();
    // All captions are hidden first, so an element missing from this layout stays hidden instead
    // of keeping an old position.
    for (QLabel *caption : std::as_const(m_mock))
        caption->hide();
    for (const PlacedElement &element : m_layout.elements) {
        // Keys outside AllKeys have no caption in m_mock, whose value() would give a null pointer,
        // so they are skipped.
        if (element.key.isNull() || !AllKeys.contains(element.key))
            continue;
        QLabel *heading = m_mock.value(element.key + u"B"_s);
        heading->setFont(ScreenFont(element.font));
        heading->setText(element.key == u'Y' ? (registry ? u"Sicil No"_s : u"Yeri"_s) : element.heading);
        heading->move(element.headingAt);
        heading->adjustSize();
        heading->setVisible(element.headingVisible);
        // Only keys in KeysWithData have a data column; for the others (B and R), only the heading
        // is placed.
        const qsizetype column = LabelSheet::KeysWithData.indexOf(element.key);
        if (column < 0)
            continue;
        QLabel *dataCaption = m_mock.value(element.key + u"L"_s);
        dataCaption->setFont(ScreenFont(element.font));
        if (element.key == u'Y')
            dataCaption->setText(registry ? SampleNumber : u"103 Nolu Oda"_s);
        else if (element.key != u'N')
            dataCaption->setText(sample[std::size_t(column)]);
        // Width comes from mockDataWidth rather than the data rectangle's width; position and
        // height come from the layout.
        dataCaption->setGeometry(element.data.x(), element.data.y(), element.mockDataWidth,
                                 element.data.height());
        dataCaption->setVisible(element.dataVisible);
    }
    BL->setGeometry(m_layout.barcode);
    BL->setVisible(m_layout.barcodeVisible);
    // The view always shows the sample number in the layout's symbology, not an item's number.
    BL->setSymbol(m_layout.symbology, SampleNumber);
}

void TfrmBarkod::BitBtn1Click(bool oneLabel)
{
    // The grid is copied as it stands, so edits made in it are printed. m_printed is a member, so
    // the pointer the sheet keeps stays valid while the preview runs.
    m_printed.clear();
    for (int r = 0; r < GListe->rowCount(); ++r) {
        std::array<QString, 7> item;
        for (int c = 0; c < 7; ++c)
            item[std::size_t(c)] = GListe->item(r, c) ? GListe->item(r, c)->text() : QString();
        m_printed.push_back(item);
    }
    m_sheet.setItems(&m_printed);
    if (oneLabel)
        m_sheet.selectOne(std::max(0, GListe->currentRow()));
    else
        m_sheet.selectAll();
    m_sheet.report().title = windowTitle();
    // Nothing is shown when no preview window is installed.
    if (const auto &preview = report::InstalledWindows().preview)
        preview(m_sheet.report(), this);
    // The sheet and mock-up are laid out again after the preview returns.
    layoutPass();
}

void TfrmBarkod::btnHKaydetClick()
{
    const QByteArray design = DesignText(settingsRows(), geometry());
    // Without an address callback, an empty address is sent. The institution's directory id is
    // converted to code page 1254, like the design text.
    const StoreOutcome outcome =
        StoreDesign(m_applicationAddress ? m_applicationAddress() : QByteArray(), design,
                    ToCp1254(m_design.institution.directoryId), Settings::requestDigestKey());
    // Success shows the server's reply; a failure lays the design out again before warning with
    // the failure text.
    if (outcome.stored) {
        ui().inform(outcome.reply, windowTitle(), this);
    } else {
        layoutPass();
        ui().message(
            {outcome.failure, windowTitle(), int(UserInterface::Button::Ok), UserInterface::Icon::Warning},
            this);
    }
    // Tab 1 is the design tab; its grid takes the focus back after the message.
    if (PageControl1->currentIndex() == 1)
        AyarG->setFocus();
}

void TfrmBarkod::SpeedButton1Click()
{
    // With no current row, the first row's font cells are read. A missing cell falls back to the
    // design defaults, and a size that is not a number gives 0 from toInt.
    const int row = std::max(0, AyarG->currentRow());
    QFont initial(AyarG->item(row, 4) ? AyarG->item(row, 4)->text() : m_design.defaultFontName);
    initial.setPointSize(AyarG->item(row, 5) ? AyarG->item(row, 5)->text().toInt()
                                             : m_design.defaultFontSize);
    QFontDialog FontD(initial, this);
    // The non-native dialog is what lets findChild reach Qt's own button box to add the Apply
    // button.
    FontD.setOption(QFontDialog::DontUseNativeDialog);
    // Only Apply takes effect; OK closes the dialog and changes nothing.
    if (auto *box = FontD.findChild<QDialogButtonBox *>()) {
        QPushButton *apply = box->addButton(u"Uygula"_s, QDialogButtonBox::ApplyRole);
        // The lambda captures the dialog by reference, which is valid only while exec() runs
        // below.
        connect(apply, &QPushButton::clicked, &FontD, [this, &FontD] { FontDApply(FontD.currentFont()); });
    }
    FontD.exec();
}

void TfrmBarkod::FontDApply(const QFont &font)
{
    // The chosen font also becomes the design default, used when a row's font cells are missing.
    m_design.defaultFontName = font.family();
    m_design.defaultFontSize = font.pointSize();
    const int row = std::max(0, AyarG->currentRow());
    // setItem replaces the current row's font name and size cells, and the table deletes the
    // previous items.
    AyarG->setItem(row, 4, new QTableWidgetItem(font.family()));
    AyarG->setItem(row, 5, new QTableWidgetItem(QString::number(font.pointSize())));
    layoutPass();
}

bool TfrmBarkod::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the design grid lays the label out again, so values typed into the grid reach the
    // mock-up and the sheet; the event is still passed on.
    if (watched == AyarG && event->type() == QEvent::FocusOut)
        layoutPass(); // AyarGExit
    return QDialog::eventFilter(watched, event);
}

void OpenLabelWindow(const Envelope &envelope, std::function<QByteArray()> applicationAddress,
                     QWidget *parent)
{
    // The dialog lives on the stack and runs modally, so the envelope reference it keeps stays
    // valid until it closes.
    TfrmBarkod window(envelope, std::move(applicationAddress), parent);
    window.exec();
}

} // namespace vesk::barcode
