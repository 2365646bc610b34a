#pragma once

#include "engine/report.h"

#include <QStringList>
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

private:
    std::vector<engine::Label *> m_labels;
};

} // namespace vesk::forms
