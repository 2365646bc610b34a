#pragma once

#include "engine/report.h"

#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

namespace vesk::forms {

// A group of labels a form treats alike (signature labels cleared together, labels that copy the
// bold style), looked up once.
class LabelSet
{
public:
    LabelSet(engine::Report &report, std::initializer_list<QString> names);

    void clear() const;
    QStringList names() const;

    // The label of the set named `name`, letters A-Z compared without regard to case ("l2" finds
    // "L2", "LA" finds "La"); other characters must match exactly. nullptr when none is named so.
    engine::Label *find(QStringView name) const;
    // Sets the caption of the label named `name` (as find); returns false, changing nothing, when
    // the set has no such label (a mark the form has no box for).
    bool mark(QStringView name, const QString &caption) const;

private:
    std::vector<engine::Label *> m_labels;
};

} // namespace vesk::forms
