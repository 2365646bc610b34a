/*
 * Holds the program's single table of printable forms and exposes it as a span. Each entry comes
 * from Register<Form>, which pairs a class-name string with a captureless lambda. That lambda
 * converts to a plain function pointer and builds the form from an envelope with make_unique.
 * Because the array is constexpr, the whole table is fixed at compile time and needs no startup
 * work. FindForm compares the requested name with each entry's string exactly, so that string, not
 * the C++ type, is what a lookup must match; if two entries shared a string, only the earlier one
 * could ever be found.
 */
#include "forms/formregistry.h"
#include "forms/labels/untListeBarkod.h"
#include "forms/lists/untCiro.h"
#include "forms/lists/untDListe.h"
#include "forms/lists/untDayExtre.h"
#include "forms/lists/untExtre.h"
#include "forms/lists/untFark.h"
#include "forms/lists/untFirma.h"
#include "forms/lists/untFiyat.h"
#include "forms/lists/untListeGCTL.h"
#include "forms/lists/untMUAYENE.h"
#include "forms/lists/untMUHASEBE.h"
#include "forms/lists/untOdeme.h"
#include "forms/lists/untTList.h"
#include "forms/lists/untTesbit.h"
#include "forms/lists/untTukList.h"
#include "forms/lists/untTumFirma.h"
#include "forms/lists/untZList.h"
#include "forms/property/untAList.h"
#include "forms/property/untDDok.h"
#include "forms/property/untMazList.h"
#include "forms/property/untTMF.h"
#include "forms/property/untTMI.h"
#include "forms/property/untTTesbit.h"
#include "forms/property/untYevmiye.h"
#include "forms/tmy/untTMY01.h"
#include "forms/tmy/untTMY02.h"
#include "forms/tmy/untTMY03.h"
#include "forms/tmy/untTMY04.h"
#include "forms/tmy/untTMY05.h"
#include "forms/tmy/untTMY05A.h"
#include "forms/tmy/untTMY05E.h"
#include "forms/tmy/untTMY06.h"
#include "forms/tmy/untTMY06A.h"
#include "forms/tmy/untTMY07.h"
#include "forms/tmy/untTMY08.h"
#include "forms/tmy/untTMY09.h"
#include "forms/tmy/untTMY10.h"
#include "forms/tmy/untTMY11.h"
#include "forms/tmy/untTMY12.h"
#include "forms/tmy/untTMY13.h"
#include "forms/tmy/untTMY14.h"
#include "forms/tmy/untTMY15.h"
#include "forms/tmy/untTMY16T.h"
#include "forms/tmy/untTMY17.h"
#include "forms/tmy/untTMY18.h"
#include "forms/tmy/untTMYAna.h"
#include "forms/tmy/untTMYD.h"

namespace vesk::forms {

namespace {

// The one list of forms: a new form is its module plus one line here. Its layout file sits beside
// its module and is found by the build.
// clang-format off
constexpr FormEntry Forms[] = {
    // T.M.Y. forms (tmy/)
    Register<TfrmTMY1>("TfrmTMY1"),
    Register<TfrmTMY2>("TfrmTMY2"),
    Register<TfrmTMY3>("TfrmTMY3"),
    Register<TfrmTMY4>("TfrmTMY4"),
    Register<TfrmTMY5>("TfrmTMY5"),
    Register<TfrmTMY5A>("TfrmTMY5A"),
    Register<TfrmTMY5E>("TfrmTMY5E"),
    Register<TfrmTMY6>("TfrmTMY6"),
    Register<TfrmTMY6A>("TfrmTMY6A"),
    Register<TfrmTMY7>("TfrmTMY7"),
    Register<TfrmTMY8>("TfrmTMY8"),
    Register<TfrmTMY9>("TfrmTMY9"),
    Register<TfrmTMY10>("TfrmTMY10"),
    Register<TfrmTMY11>("TfrmTMY11"),
    Register<TfrmTMY12>("TfrmTMY12"),
    Register<TfrmTMY13>("TfrmTMY13"),
    Register<TfrmTMY14>("TfrmTMY14"),
    Register<TfrmTMY15>("TfrmTMY15"),
    Register<TfrmTMY16>("TfrmTMY16"),
    Register<TfrmTMY17>("TfrmTMY17"),
    Register<TfrmTMY18>("TfrmTMY18"),
    Register<TfrmTMYAna>("TfrmTMYAna"),
    Register<TfrmTMYD>("TfrmTMYD"),
    // Lists and statements (lists/)
    // clang-format off
    Register<TfrmListeGCTL>("TfrmListeGCTL"),
    Register<TfrmFark>("TfrmFark"),
    Register<TfrmMUAYENE>("TfrmMUAYENE"),
    Register<TfrmTesbit>("TfrmTesbit"),
    Register<TfrmFiyat>("TfrmFiyat"),
    Register<TfrmMUHASEBE>("TfrmMUHASEBE"),
    Register<TfrmDListe>("TfrmDListe"),
    Register<TfrmOdeme>("TfrmOdeme"),
    Register<TfrmCiro>("TfrmCiro"),
    Register<TfrmFirma>("TfrmFirma"),
    Register<TfrmTumFirma>("TfrmTumFirma"),
    Register<TfrmTList>("TfrmTList"),
    Register<TfrmTukList>("TfrmTukList"),
    Register<TfrmExtre>("TfrmExtre"),
    Register<TfrmDayExtre>("TfrmDayExtre"),
    Register<TfrmZList>("TfrmZList"),
    // clang-format on
    // Fixed-asset and real-property forms (property/)
    Register<TfrmDDok>("TfrmDDok"),
    Register<TfrmYevmiye>("TfrmYevmiye"),
    Register<TfrmAList>("TfrmAList"),
    Register<TfrmTMI>("TfrmTMI"),
    Register<TfrmTMF2>("TfrmTMF2"),
    Register<TfrmTMF3>("TfrmTMF3"),
    Register<TfrmTMF4>("TfrmTMF4"),
    Register<TfrmTMF6>("TfrmTMF6"),
    Register<TfrmMazList>("TfrmMazList"),
    Register<TfrmTTesbit>("TfrmTTesbit"),
    // Labels and the count error list (labels/)
    Register<TfrmListeBarkod>("TfrmListeBarkod"),
};
// clang-format on

} // namespace

// Lists the forms in table order. Callers that show or iterate forms see them grouped as written
// in the table.
std::span<const FormEntry> RegisteredForms()
{
    // The array converts to a span over its static storage without copying. So every FormEntry
    // pointer that FindForm returns stays valid for the whole run.
    return Forms;
}

} // namespace vesk::forms
