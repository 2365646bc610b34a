#pragma once

#include "barcode/labeldesign.h"
#include "barcode/labellayout.h"
#include "barcode/labelsheet.h"
#include "text/envelope.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace vesk::barcode {

// A barcode drawn on screen from the same bars the sheet prints, or the text saying why the
// number can not be written.
class BarcodeView : public QWidget
{
public:
    using QWidget::QWidget;
    void setSymbol(Symbology symbology, const QString &text);
    Symbology symbology() const { return m_symbology; }
    const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Symbology m_symbology = Symbology::Code128;
    QString m_text;
};

// "Taşınır Barkod Basımı": the items, the label design with its mock-up and the sheet geometry;
// prints all labels or one through the preview and stores the design on the server.
class TfrmBarkod : public QDialog
{
    Q_OBJECT
public:
    // `applicationAddress` gives the main window's address box text (code page 1254).
    TfrmBarkod(const Envelope &envelope, std::function<QByteArray()> applicationAddress,
               QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QTableWidget *GListe = nullptr;
    QTableWidget *AyarG = nullptr;
    QSpinBox *edUst = nullptr, *edSol = nullptr, *edEn = nullptr, *edYatay = nullptr, *edBoy = nullptr,
             *edDikey = nullptr, *edYanyana = nullptr, *edAltalta = nullptr, *edSutun = nullptr;
    QComboBox *ComboBox1 = nullptr; // "Sayfa Tipi"
    QComboBox *BasCB = nullptr;     // "Basım Tipi"
    QPushButton *btnHKaydet = nullptr, *BitBtn1 = nullptr, *RzBitBtn1 = nullptr, *SpeedButton1 = nullptr;
    QFrame *Shape6 = nullptr;
    BarcodeView *BL = nullptr;
    QLabel *mockCaption(const QString &name) const { return m_mock.value(name); }

    // The grids and editors as they stand.
    ElementRows settingsRows() const;
    SheetGeometry geometry() const;
    const LabelLayout &layout() const { return m_layout; }
    LabelSheet &sheet() { return m_sheet; }

    void layoutPass();
    void BitBtn1Click(bool oneLabel);
    void btnHKaydetClick();
    void FontDApply(const QFont &font);
    void SpeedButton1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildItemsTab();
    void buildDesignTab();
    void buildGeometryTab();
    void FormCreate();
    void placeMockUp();

    const Envelope &m_envelope;
    std::function<QByteArray()> m_applicationAddress;
    LabelDesign m_design;
    LabelItems m_items;
    LayoutState m_state;
    LabelLayout m_layout;
    LabelSheet m_sheet;
    std::vector<std::array<QString, 7>> m_printed;
    QHash<QString, QLabel *> m_mock;
};

// Opens the label window modally for a "BARKOD" envelope.
void OpenLabelWindow(const Envelope &envelope, std::function<QByteArray()> applicationAddress,
                     QWidget *parent);

} // namespace vesk::barcode
