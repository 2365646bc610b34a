/*
 * Styles one level-list row in a single call: it sets the code caption, the rule's pen width and
 * the bold state of the code label and its cells.
 */
#include "forms/framework/levelrows.h"

#include "forms/framework/fieldtable.h"
#include "forms/framework/formats.h"

namespace vesk::forms {

bool ApplyLevelRule(QByteArrayView code, engine::Label &codeLabel, engine::Rule &rowRule,
                    std::initializer_list<engine::Label *> cells, bool detailBold)
{
    SetCaption(codeLabel, code);
    // The heading test reads the undotted caption; LevelCodeByLength repeats the same length test,
    // so a heading keeps its code as it is.
    const bool heading = IsHeadingCode(codeLabel.caption);
    codeLabel.caption = LevelCodeByLength(codeLabel.caption);
    rowRule.penWidthMm = heading ? ThickRowRuleMm : ThinRowRuleMm;
    const bool bold = heading || detailBold;
    codeLabel.setBold(bold);
    for (engine::Label *cell : cells)
        cell->setBold(bold);
    return heading;
}

} // namespace vesk::forms
