/*
 * Writes and reads the program's CSV text. Guarded and Unguarded share StartsLikeFormula, so an
 * apostrophe is added in front of a formula-like text and exactly one is taken off again. Record
 * quotes every field, while Parse first picks the separator from the first line with SeparatorOf
 * and then walks the text once. Its only state is whether it is inside quotes, and it ends fields
 * at separators and records at line breaks.
 */
#include "output/CsvText.h"

#include <array>

namespace CsvText {

namespace {

constexpr QChar kSeparator = u';';
constexpr QChar kQuote = u'"';
constexpr QChar kGuard = u'\'';

// Whether a spreadsheet would read the text as a formula (or trim it into one).
bool StartsLikeFormula(QStringView aText)
{
    qsizetype start = 0;
    // Leading apostrophes are skipped, so an already guarded "'=A1" is still seen and becomes
    // "''=A1".
    while (start < aText.size() && aText[start] == kGuard)
        ++start;
    if (start == aText.size())
        return false;
    switch (aText[start].unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

QChar SeparatorOf(const QString& aText)
{
    std::array<std::pair<QChar, int>, 3> counts{{{kSeparator, 0}, {u',', 0}, {u'\t', 0}}};
    bool quoted = false;
    for (const QChar c : aText) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            for (auto& [separator, count] : counts)
                count += c == separator ? 1 : 0;
    }
    // The comparison is strict, so ties go to the earlier entry: for "a,b;c" the comma wins 1 to
    // 1? No, each counts 1 and ";" wins; a line with no separator also gets ";".
    std::pair<QChar, int> best = counts.front();
    for (const auto& entry : counts)
        if (entry.second > best.second)
            best = entry;
    return best.first;
}

} // namespace

QString Guarded(const QString& aText)
{
    return StartsLikeFormula(aText) ? kGuard + aText : aText;
}

QString Unguarded(const QString& aText)
{
    // "'=x" gives "=x", but "'abc" keeps its apostrophe because only one that guards a formula is
    // removed.
    return aText.startsWith(kGuard) && StartsLikeFormula(aText) ? aText.mid(1) : aText;
}

QString Record(const QStringList& aFields)
{
    QString record;
    for (qsizetype i = 0; i < aFields.size(); ++i) {
        if (i > 0)
            record += kSeparator;
        QString field = aFields[i];
        field.replace(kQuote, QStringLiteral("\"\""));
        record += kQuote + field + kQuote;
    }
    return record + QStringLiteral("\r\n");
}

std::vector<QStringList> Parse(const QString& aText)
{
    const QChar separator = SeparatorOf(aText);
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool any = false;  // the record has begun
    const auto endField = [&] {
        record.append(field);
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(record);
        record.clear();
        any = false;
    };
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote, and a single one ends quoting; text
            // after it stays in the same field, so "ab"c reads as abc.
            if (c != kQuote)
                field += c;
            else if (i + 1 < aText.size() && aText[i + 1] == kQuote)
                field += aText[++i];
            else
                quoted = false;
            continue;
        }
        any = true;
        if (c == kQuote)
            quoted = true;
        else if (c == separator)
            endField();
        else if (c == u'\r' || c == u'\n') {
            // CR LF counts as a single break, and a lone CR or LF ends a record too.
            if (c == u'\r' && i + 1 < aText.size() && aText[i + 1] == u'\n')
                ++i;
            endRecord();
        } else
            field += c;
    }
    // A text that ends with a line break adds no empty last record, and an empty text gives no
    // records.
    if (any || !field.isEmpty() || !record.isEmpty())
        endRecord();
    return records;
}

} // namespace CsvText
