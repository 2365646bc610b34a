#pragma once

#include "forms/framework/reportform.h"
#include "text/envelope.h"

#include <QByteArrayView>
#include <memory>
#include <span>

namespace vesk::forms {

// One report form the program can print: its class name as the code table names it, and how to
// make it for an envelope. The forms are listed once, in formtable.cpp.
struct FormEntry
{
    const char *className; // "TfrmTMY5"
    std::unique_ptr<ReportForm> (*create)(const Envelope &envelope);
};

template<typename Form> constexpr FormEntry Register(const char *className)
{
    return {className, [](const Envelope &envelope) -> std::unique_ptr<ReportForm> {
                return std::make_unique<Form>(envelope);
            }};
}

// Every form of this version, in the order of the table.
std::span<const FormEntry> RegisteredForms();

// The form of that class, nullptr when this version does not have it.
const FormEntry *FindForm(QByteArrayView className);

} // namespace vesk::forms
