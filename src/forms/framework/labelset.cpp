/*
 * Holds labels that are looked up by name in a report once, at construction, and then clears them,
 * lists their names or finds one by name with ASCII-only case folding. The set keeps raw pointers
 * into the report, so it can only be used while that report exists.
 */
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

namespace {

char16_t FoldAscii(QChar c)
{
    const char16_t u = c.unicode();
    // Only a-z are raised to A-Z; accented letters and every other character compare exactly.
    return u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
}

bool SameNameIgnoringCase(QStringView a, QStringView b)
{
    // Names of different lengths never match, so no character is compared.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace

engine::Label *LabelSet::find(QStringView name) const
{
    // When two labels fold to the same name, the first in constructor order wins.
    for (engine::Label *label : m_labels) {
        if (SameNameIgnoringCase(label->name, name))
            return label;
    }
    return nullptr;
}

bool LabelSet::mark(QStringView name, const QString &caption) const
{
    engine::Label *label = find(name);
    if (!label)
        return false;
    label->caption = caption;
    return true;
}

} // namespace vesk::forms
