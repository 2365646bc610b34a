/*
 * Binds report labels to '|'-separated field indices and fills the labels' captions from one row.
 * The constructor looks each label up, so a missing label throws FileFormatError when the table is
 * built.
 */
#include "forms/framework/fieldtable.h"

#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::forms {

void SetCaption(engine::Label &label, QByteArrayView text)
{
    label.caption = FromCp1254(text);
}

FieldTable::FieldTable(engine::Report &report, std::initializer_list<FieldBinding> bindings)
{
    m_entries.reserve(bindings.size());
    for (const FieldBinding &binding : bindings)
        m_entries.push_back({binding.field, &report.label(binding.label), binding.format});
}

void FieldTable::fill(QByteArrayView text, const FieldPlace &place) const
{
    for (const Entry &entry : m_entries) {
        const QByteArray field = FieldAt(text, "|", entry.field);
        // ConvertAt makes a formatting failure name the row and field. The first failure stops the
        // loop, and labels filled before it keep their new captions.
        SetCaption(*entry.label,
                   ConvertAt(place, entry.field, [&] { return FormatField(field, entry.format); }));
    }
}

void FieldTable::clear() const
{
    for (const Entry &entry : m_entries)
        entry.label->caption.clear();
}

QStringList FieldTable::labelNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.label->name;
    return names;
}

} // namespace vesk::forms
