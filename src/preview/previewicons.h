#pragma once

#include <QIcon>

namespace vesk {

// The preview's toolbar pictures, drawn rather than loaded so they are sharp on every screen.
enum class PreviewGlyph {
    FitPage,
    FitWidth,
    Actual,
    First,
    Previous,
    Next,
    Last,
    GoTo,
    Find,
    Print,
    Mail,
    Html,
    Xls,
    Doc,
    Csv,
    Pdf,
    Save,
    Load,
    Setup
};

QIcon PreviewIcon(PreviewGlyph glyph);

} // namespace vesk
