/*
 * Splits dot-separated identifiers into their parts. Each decomposer finds its keyword with
 * PartsAfter and reads the dot-separated parts that follow it. TElementID::Parse joins the slot
 * number with the text or state decomposer. Every numeric part goes through ToIntDef, so a part
 * that is not a decimal number reads as 0 unless another default is given.
 */
#include "model/Identifiers.h"

#include <QStringList>

namespace Ids {

namespace {

// The parts after the first occurrence of aKeyword, or nothing when it does not occur.
QStringList PartsAfter(const QString& aID, QLatin1StringView aKeyword, bool& aFound)
{
    const qsizetype at = aID.indexOf(aKeyword);
    aFound = at >= 0;
    if (!aFound)
        return {};
    return aID.mid(at + aKeyword.size()).split(QLatin1Char('.'));
}

TextParts DecomposeElementID(const QString& aID, QLatin1StringView aKeyword)
{
    TextParts result;
    bool found = false;
    const QStringList parts = PartsAfter(aID, aKeyword, found);
    // With fewer than four parts after the keyword, every field stays empty or zero. The fifth
    // part, the index, is optional: "text.IO.A.IN.1" gives number 1 and index 0.
    if (!found || parts.size() < 4)
        return result;
    result.group = parts.at(0);
    result.code = parts.at(1);
    result.signal = parts.at(2);
    result.number = ToIntDef(parts.at(3), 0);
    result.index = parts.size() >= 5 ? ToIntDef(parts.at(4), 0) : 0;
    return result;
}

} // namespace

int ToIntDef(const QString& aText, int aDefault)
{
    bool ok = false;
    const int value = aText.toInt(&ok, 10);
    return ok ? value : aDefault;
}

ModuleParts DecomposeModuleID(const QString& aID)
{
    ModuleParts result;
    bool found = false;
    const QStringList parts = PartsAfter(aID, QLatin1StringView("module."), found);
    if (found && parts.size() >= 2) {
        result.group = parts.at(0);
        result.code = parts.at(1);
    }
    return result;
}

ValueParts DecomposeValueID(const QString& aID)
{
    ValueParts result;
    bool found = false;
    const QStringList parts = PartsAfter(aID, QLatin1StringView("value."), found);
    if (found && parts.size() >= 2) {
        result.name = parts.at(0);
        result.pos = ToIntDef(parts.at(1), 0);
    }
    return result;
}

TextParts DecomposeTextID(const QString& aID)
{
    return DecomposeElementID(aID, QLatin1StringView("text."));
}

TextParts DecomposeStateID(const QString& aID)
{
    return DecomposeElementID(aID, QLatin1StringView("state."));
}

TElementID TElementID::Parse(const QString& aID)
{
    TElementID result;
    // An id without an "X" prefix, or with slot 0, returns kind None and slot 0.
    const int slot = SlotNumberOf(aID);
    const QString rest = aID.section(QLatin1Char('.'), 1);
    if (slot <= 0)
        return result;
    // Both forms let the decomposer search for "text." inside rest, so "nom.text.IA.A.I1L1.1.1" is
    // read as "text.IA.A.I1L1.1.1". A ".const" ending lands in the fifth part, so the index reads
    // 0.
    if (rest.startsWith(QLatin1StringView("text.")) || rest.startsWith(QLatin1StringView("nom.text."))) {
        result.kind = TKind::Text;
        result.nominal = rest.startsWith(QLatin1StringView("nom."));
        result.constant = rest.endsWith(QLatin1StringView(".const"));
        result.parts = DecomposeTextID(rest);
    } else if (rest.startsWith(QLatin1StringView("state.")) || rest.startsWith(QLatin1StringView("c.state."))) {
        result.kind = TKind::State;
        result.parts = DecomposeStateID(rest);
    } else {
        // Any other element kind returns None, and its slot stays 0 because slot is assigned only
        // below.
        return result;
    }
    result.slot = slot;
    return result;
}

QString NormalizeTextID(const QString& aID)
{
    const TextParts parts = DecomposeTextID(aID);
    // Missing parts are written as empty fields, so an id without "text." becomes "text....0".
    QString result = QStringLiteral("text.%1.%2.%3.%4")
                         .arg(parts.group, parts.code, parts.signal, QString::number(parts.number));
    if (parts.index > 0)
        result += QLatin1Char('.') + QString::number(parts.index);
    return result;
}

int SlotNumberOf(const QString& aID)
{
    if (!aID.startsWith(QLatin1Char('X')))
        return 0;
    // Only the first dot section counts: "X12.text" gives 12, while "X.text" and "Xa.text" give 0.
    return ToIntDef(aID.section(QLatin1Char('.'), 0, 0).mid(1), 0);
}

int PositionAfterLastDot(const QString& aID, int aDefault)
{
    const qsizetype dot = aID.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return aDefault;
    // A tail that is not a number also gives the default: "value.Upn" yields aDefault.
    return ToIntDef(aID.mid(dot + 1), aDefault);
}

} // namespace Ids
