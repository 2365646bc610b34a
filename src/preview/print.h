#pragma once

#include "engine/pagestore.h"

#include <QString>

class QPrinter;

namespace vesk::engine {
class Report;
}

namespace vesk {

using engine::PageStore;
using engine::PrintSettings;

// The printer choices of a store onto a printer and back (what the print dialog changed).
void ApplyPrintSettings(const PrintSettings &settings, QPrinter &printer);
PrintSettings ReadPrintSettings(const QPrinter &printer);

// Prints the store's pages within its first/last page (0 = from the first / to the last),
// `copies` times, collated or not, each page in its own orientation. The printer is used as it is
// set up (a PDF file printer in tests). Throws FileFormatError when the printer cannot start.
void PrintStore(const PageStore &store, QPrinter &printer);

// Why `printer` refuses to start, in Turkish, for the message after "Yazıcı başlatılamadı: ".
QString WhyPrinterFails(const QPrinter &printer);

// Runs the report again from its first row into a fresh store with `settings`, then prints it.
// Exceptions of the report's handlers propagate.
void PrintReport(engine::Report &report, const PrintSettings &settings, QPrinter &printer);

} // namespace vesk
