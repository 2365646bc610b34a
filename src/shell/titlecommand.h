#pragma once

#include "report/sessionids.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vesk {

// What the web application says through its document title.
class TitleCommand
{
public:
    enum class Kind { PrintRequest, NewAddress, InstitutionInfo, Normal };

    Kind kind = Kind::Normal;
    QString payload; // request text, new address, institution text or the whole title

    // The prefixes are compared case-sensitively, in the order print request, new address,
    // institution information; anything else is a normal title.
    static TitleCommand Parse(const QString &title);

    QByteArray payloadBytes() const;

    // A normal title: returns the title to show and, when it carries "|", stores KulID and DID;
    // a changed DID raises the period-notice flag.
    static QString ApplyNormalTitle(const QString &title, MessageIdentifiers &ids);

    // Blanks that put the end of the tag near the middle of a window `windowWidth` wide: the integer
    // part of (windowWidth / 2 - textWidth) / blankWidth, none when that is below 1.
    static int FillBlanks(double windowWidth, double textWidth, double blankWidth);

    // shown + fill blanks + tag, widths measured by `measure` on the window's bold font.
    static QString Caption(const QString &shown, const QString &tag, double windowWidth,
                           const std::function<double(const QString &)> &measure);

    // The institution tag at the end of a caption. `directoryEntry` is the selected entry of the
    // window's directory list ("name<TAB>address"), `ownAddress` the window's address box text,
    // `mainAddress` the main window's, `directoryDomain` the vendor's domain.
    static QString InstitutionTag(const QByteArray &startMode, const QString &directoryEntry,
                                  const QString &ownAddress, const QString &mainAddress,
                                  const QString &directoryDomain);
};

} // namespace vesk
