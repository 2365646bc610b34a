#include "shell/titlecommand.h"

#include "text/cp1254.h"
#include "text/fields.h"

#include <cmath>

namespace vesk {

namespace {

constexpr int IdentifierLimit = 100;

QString AfterDoubleSlash(const QString &text)
{
    const qsizetype at = text.indexOf(u"//");
    return (at < 0 ? text : text.mid(at + 2)).trimmed();
}

} // namespace

TitleCommand TitleCommand::Parse(const QString &title)
{
    // The three characters after the print prefix are a separator (" : " normally) and are
    // skipped whatever they hold; the new-address prefix skips two the same way.
    if (title.startsWith(u"YERELYAZICI"))
        return {Kind::PrintRequest, title.mid(14)};
    if (title.startsWith(u"YENIADRESINIZ"))
        return {Kind::NewAddress, title.mid(15)};
    if (title.startsWith(u"KURUMBILGI : "))
        return {Kind::InstitutionInfo, title.mid(12)};
    return {Kind::Normal, title};
}

QByteArray TitleCommand::payloadBytes() const
{
    return ToCp1254(payload);
}

QString TitleCommand::ApplyNormalTitle(const QString &title, MessageIdentifiers &ids)
{
    const qsizetype bar = title.indexOf(u'|');
    if (bar < 0)
        return title.trimmed();

    const QString rest = title.mid(bar + 1).left(IdentifierLimit);
    const qsizetype second = rest.indexOf(u'|');
    const QString did = (second < 0 ? rest : rest.mid(second + 1)).left(IdentifierLimit);
    const QByteArray didBytes = ToCp1254(did);
    if (didBytes != ids.did)
        ids.periodNotice = true;
    ids.did = didBytes;
    ids.kulId = second < 0 ? QByteArray() : ToCp1254(rest.left(second));
    return title.left(bar).trimmed();
}

int TitleCommand::FillBlanks(double windowWidth, double textWidth, double blankWidth)
{
    if (blankWidth <= 0)
        return 0;
    const double blanks = std::floor((windowWidth / 2 - textWidth) / blankWidth);
    return blanks < 1 ? 0 : int(blanks);
}

QString TitleCommand::Caption(const QString &shown, const QString &tag, double windowWidth,
                              const std::function<double(const QString &)> &measure)
{
    // The blanks only push a tag to the right; without one (an address with no dot has no first
    // label) they would end the caption in a run of blanks.
    if (tag.trimmed().isEmpty())
        return shown;
    const int blanks = FillBlanks(windowWidth, measure(shown + tag), measure(QStringLiteral(" ")));
    return shown + QString(blanks, u' ') + tag;
}

QString TitleCommand::InstitutionTag(const QByteArray &startMode, const QString &directoryEntry,
                                     const QString &ownAddress, const QString &mainAddress,
                                     const QString &directoryDomain)
{
    if (startMode == "BENIM" || startMode == "BIZ") {
        const QByteArray entry = ToCp1254(directoryEntry) + '\t';
        const QString address = FromCp1254(FieldAt(entry, "\t", 2));
        if (!address.isEmpty() && ownAddress.contains(address))
            return FromCp1254(FieldAt(entry, "\t", 1));
    }
    if (!directoryDomain.isEmpty() && ownAddress.contains(directoryDomain)) {
        const QString firstPart = FromCp1254(FieldAt(ToCp1254(ownAddress), ".", 1));
        return AfterDoubleSlash(firstPart);
    }
    return AfterDoubleSlash(mainAddress);
}

} // namespace vesk
