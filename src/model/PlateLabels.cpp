#include "model/PlateLabels.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <array>

namespace {

const char* const Context = "PlateLabels";

// The Polish designations of the templates and of the default names; the language module holds
// their forms (glossary: resources/translations/glossary.tsv).
constexpr std::array Designations{
    QT_TRANSLATE_NOOP("PlateLabels", "We"),      // binary input
    QT_TRANSLATE_NOOP("PlateLabels", "Wy"),      // relay (binary) output
    QT_TRANSLATE_NOOP("PlateLabels", "We_an"),   // 4-20 mA analog input
    QT_TRANSLATE_NOOP("PlateLabels", "Wy_an"),   // 4-20 mA analog output
    QT_TRANSLATE_NOOP("PlateLabels", "We_T"),    // temperature (PT100 or infrared sensor) input
    QT_TRANSLATE_NOOP("PlateLabels", "COS"),     // arc-flash sensor input
    QT_TRANSLATE_NOOP("PlateLabels", "ZAS"),     // auxiliary supply
    QT_TRANSLATE_NOOP("PlateLabels", "BZ"),      // watchdog relay
    QT_TRANSLATE_NOOP("PlateLabels", "WS"),      // control input
    QT_TRANSLATE_NOOP("PlateLabels", "WB"),      // setting-group switching input
    QT_TRANSLATE_NOOP("PlateLabels", "P"),       // programmable relay, before its contact number
    QT_TRANSLATE_NOOP("PlateLabels", "czujnik"), // "arc-flash sensor" label, first line
    QT_TRANSLATE_NOOP("PlateLabels", "błysku"),  // "arc-flash sensor" label, second line
};

bool IsDesignation(const QString& aText)
{
    for (const char* designation : Designations)
        if (aText == QString::fromUtf8(designation))
            return true;
    return false;
}

// aLabel with its designation, written in any of the languages, given back in the templates'
// form, so that one label in two languages reads the same.
QString InTemplateForm(const QString& aLabel, const QList<const QTranslator*>& aLanguages)
{
    const QString label = aLabel.trimmed();
    const qsizetype start = !label.isEmpty() && QStringLiteral("+-\u2212").contains(label.front()) ? 1 : 0;
    const QStringView rest = QStringView(label).mid(start);
    QString found;
    qsizetype foundLength = 0;
    for (const char* designation : Designations) {
        QStringList forms{QString::fromUtf8(designation), QCoreApplication::translate(Context, designation)};
        for (const QTranslator* language : aLanguages)
            forms << language->translate(Context, designation);
        for (const QString& form : forms) {
            if (form.size() <= foundLength || !rest.startsWith(form))
                continue;
            // The designation is the whole word: nothing, a number or a "." suffix follows it; a
            // lone letter is a module type, not a designation.
            const QStringView after = rest.sliced(form.size());
            const bool whole = after.isEmpty() ? form.size() > 1 : after.front().isDigit() || after.front() == QLatin1Char('.');
            if (whole) {
                found = QString::fromUtf8(designation);
                foundLength = form.size();
            }
        }
    }
    if (found.isEmpty())
        return label;
    return label.left(start) + found + rest.mid(foundLength).toString();
}

} // namespace

namespace PlateLabels {

bool SameLabel(const QString& aOne, const QString& aOther, const QList<const QTranslator*>& aLanguages)
{
    return InTemplateForm(aOne, aLanguages) == InTemplateForm(aOther, aLanguages);
}

QString InLanguage(const QString& aLabel)
{
    // Blanks, a sign, the designation (letters and "_"), then nothing or a number or a "."
    // suffix ("P1.1", "BZ.NC"), then blanks.
    static const QRegularExpression label(QStringLiteral(R"(^(\s*[+\-\x{2212}]?)([\p{L}_]+)((?:[\d.].*?)?)(\s*)$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = label.match(aLabel);
    if (!match.hasMatch() || !IsDesignation(match.captured(2)))
        return aLabel;
    // A lone letter is a module type ("-P"), not a designation: only a numbered "P1.1" is one.
    if (match.captured(2).size() == 1 && match.captured(3).isEmpty())
        return aLabel;
    const QString designation = QCoreApplication::translate(Context, match.captured(2).toUtf8().constData());
    return match.captured(1) + designation + match.captured(3) + match.captured(4);
}

bool Translated()
{
    for (const char* designation : Designations)
        if (QCoreApplication::translate(Context, designation) != QString::fromUtf8(designation))
            return true;
    return false;
}

} // namespace PlateLabels
