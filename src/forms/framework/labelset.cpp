#include "forms/framework/labelset.h"

namespace vesk::forms {

LabelSet::LabelSet(engine::Report &report, std::initializer_list<QString> names)
{
    m_labels.reserve(names.size());
    for (const QString &name : names)
        m_labels.push_back(&report.label(name));
}

void LabelSet::clear() const
{
    for (engine::Label *label : m_labels)
        label->caption.clear();
}

QStringList LabelSet::names() const
{
    QStringList out;
    for (const engine::Label *label : m_labels)
        out << label->name;
    return out;
}

} // namespace vesk::forms
