#pragma once

#include "engine/report.h"
#include "forms/framework/fieldplace.h"
#include "forms/framework/formats.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace vesk::forms {

// Sets a label's caption from code page 1254 bytes; the only place bytes become display text.
void SetCaption(engine::Label &label, QByteArrayView text);

struct FieldBinding
{
    int field;     // from 1
    QString label; // element name
    FieldFormat format = FieldFormat::Raw;
};

// A form's header table (fixed fields -> labels) or row table (fields of a row -> labels). The
// labels are looked up once, when the table is made.
class FieldTable
{
public:
    FieldTable(engine::Report &report, std::initializer_list<FieldBinding> bindings);

    // Each label receives its field of `text` (a row or the fixed fields) in its format. A value
    // that does not convert throws ConversionError naming `place` and the field.
    void fill(QByteArrayView text, const FieldPlace &place) const;
    // Empties every caption of the table.
    void clear() const;

    QStringList labelNames() const;

private:
    struct Entry
    {
        int field;
        engine::Label *label;
        FieldFormat format;
    };
    std::vector<Entry> m_entries;
};

} // namespace vesk::forms
