#pragma once

#include "barcode/labellayout.h"
#include "engine/report.h"
#include "text/envelope.h"

#include <array>
#include <optional>
#include <vector>

namespace vesk::barcode {

// The printed label sheet: one report whose detail band is one label, labels across the sheet in
// columns. Each element has its printed heading (key + "QB") and data caption (key + "QD"); the
// barcode "BQD" is drawn as bars, and a number its symbology can not write prints as a short text
// ("BQDMesaj") in the barcode's place.
class LabelSheet
{
public:
    LabelSheet();

    engine::Report &report() { return m_report; }

    // Places every element and sets the page from a layout pass.
    void apply(const LabelLayout &layout);
    // The item texts printed, grid columns 0 to 6 of each item (not copied: they must outlive
    // the generation, so edits made in the grid before printing are printed).
    void setItems(const std::vector<std::array<QString, 7>> *items) { m_items = items; }
    // All labels, or only the item at `index` (from 0).
    void selectAll() { m_selected.reset(); }
    void selectOne(int index) { m_selected = index; }

    static const QString KeysWithData; // "EMATNKY", grid columns 0 to 6

private:
    void beforePrint();
    void needData(bool &moreData);
    void fillLabel(const std::array<QString, 7> &item);

    engine::Report m_report;
    engine::Band *m_band = nullptr;
    const std::vector<std::array<QString, 7>> *m_items = nullptr;
    std::optional<int> m_selected;
    int m_counter = 0;
    bool m_onePrinted = false;

    LabelLayout m_layout;
    engine::Bars *m_bars = nullptr;
    engine::Label *m_barMessage = nullptr;
};

// The labels as the window prints them when it opens with the design as sent: every item, on
// continuous form unless A4 is asked for. Not movable: the sheet's handlers point into it.
struct LabelPrintJob
{
    explicit LabelPrintJob(const Envelope &envelope, PaperType paper = PaperType::ContinuousForm);
    LabelPrintJob(const LabelPrintJob &) = delete;
    LabelPrintJob &operator=(const LabelPrintJob &) = delete;

    LabelDesign design;
    LabelItems items;
    LayoutState state;
    LabelLayout layout;
    LabelSheet sheet;
};

} // namespace vesk::barcode
