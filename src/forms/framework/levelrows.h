#pragma once

#include "engine/report.h"

#include <QByteArrayView>
#include <initializer_list>

namespace vesk::forms {

// Rows of the level lists (entry and exit lists, the kuruş difference statement), grouped by the
// level code of field 1. A heading row (six characters or fewer) prints its code unchanged and in
// bold over a 2-pixel rule; a detail row prints the dotted level code over a 1-pixel rule, bold only
// when `detailBold` says so.
constexpr double ThinRowRuleMm = 0.26;  // 1 pixel at 96 dpi
constexpr double ThickRowRuleMm = 0.53; // 2 pixels

// Sets the code label, the rule's pen and the style of the code label and `cells`; returns whether
// the row is a heading.
bool ApplyLevelRule(QByteArrayView code, engine::Label &codeLabel, engine::Rule &rowRule,
                    std::initializer_list<engine::Label *> cells, bool detailBold = false);

} // namespace vesk::forms
