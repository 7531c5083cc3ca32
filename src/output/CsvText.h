#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The one CSV reader and writer of the program's lists. Written files quote every field, so that
// a separator, a quote or a line break inside a text never splits it, and guard a text that a
// spreadsheet would take for a formula with a leading apostrophe; reading takes that apostrophe
// off again.
namespace CsvText {

// The text with the formula guard: one apostrophe more in front when the text, past the
// apostrophes it starts with, begins with "=", "+", "-", "@", a tab or a carriage return.
QString Guarded(const QString& aText);
// The text without the guard that Guarded() put in front; any other text as it stands.
QString Unguarded(const QString& aText);

// One record: every field quoted (quotes inside doubled), ";" between fields, CR LF at the end.
QString Record(const QStringList& aFields);

// The records of a CSV text, fields unquoted (not unguarded). The separator is the one of ";",
// "," and tab that the first line holds most often outside quotes; a quoted field may hold line
// breaks. Blank lines are records with one empty field.
std::vector<QStringList> Parse(const QString& aText);

} // namespace CsvText
