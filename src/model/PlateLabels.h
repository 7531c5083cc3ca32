#pragma once

#include <QList>
#include <QString>

class QTranslator;

// The short labels that the plate templates and the default I/O names are written with, in the
// language in use. The templates carry the Polish designations ("We1", "ZAS", "BZ.NC",
// "czujnik"); a language module gives each designation its own form, so that a plate drawn in
// English reads "BI1", "PWR", "WD.NC". Only the designation is replaced: the sign before it and
// the number or suffix after it stay, and a label without a known designation is left alone.
namespace PlateLabels {

// aLabel with its designation in the language in use; surrounding blanks are kept.
QString InLanguage(const QString& aLabel);

// Whether two labels are one label, each written in the templates' Polish, in the language in use
// or in one of aLanguages ("We1" and "BI1", "ZAS" and "PWR"); surrounding blanks do not count.
bool SameLabel(const QString& aOne, const QString& aOther, const QList<const QTranslator*>& aLanguages);

// True when the language in use has forms of its own for the designations, so that the
// templates need a pass over their texts.
bool Translated();

} // namespace PlateLabels
