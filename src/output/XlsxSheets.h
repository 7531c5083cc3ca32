#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The cell texts of an XLSX workbook, as a list read back needs them: every sheet in the
// workbook's order, every cell as the text it shows (a number in its shortest form, a shared or
// inline string as written).
namespace XlsxSheets {

struct TSheet {
    QString name;
    std::vector<QStringList> rows;  // row n of the sheet at index n - 1; a row holds its cells from column A on
};

// Raises EkVORError when the file is no workbook that can be read.
std::vector<TSheet> Read(const QString& aFileName);

} // namespace XlsxSheets
