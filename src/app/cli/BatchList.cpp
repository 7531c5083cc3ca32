/*
 * Turns a batch list's text into items, one per non-blank, non-comment line. The line's own fields
 * are filled first, then the control-character check, then the duplicate-name check. Only items
 * without an error take part in that check, and they are keyed by their lower-cased name.
 */
#include "app/cli/BatchList.h"
#include "app/cli/Cli.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace Cli {

QList<TBatchItem> ParseBatchList(const QString& aText)
{
    // "\r\n" is tried before "\r" and "\n", so a Windows line ending counts as one break and the
    // line numbers after it stay right.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = aText.split(lineBreak);
    QList<TBatchItem> items;
    QHash<QString, int> lineOfName;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString source = lines.at(i).trimmed();
        if (source.isEmpty() || source.startsWith(QLatin1Char('#')))
            continue;
        TBatchItem item;
        // i counts every line, blank and "#" lines too, so the number matches the line in the
        // list's file.
        item.line = int(i + 1);
        item.source = source;
        item.document = source.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive);
        // completeBaseName drops only the last suffix, so "dir/a.b.xml" is named "a.b".
        item.name = item.document ? QFileInfo(source).completeBaseName() : source;
        // 0x7F (DEL) is refused along with the characters below 0x20.
        const auto control = std::find_if(source.cbegin(), source.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
        if (control != source.cend())
            item.error = Texts::tr("wiersz zawiera znak sterujący \\x%1").arg(int(control->unicode()), 2, 16, QLatin1Char('0'));
        if (item.error.isEmpty()) {
            const auto earlier = lineOfName.constFind(item.name.toLower());
            if (earlier != lineOfName.cend())
                item.sameNameAs = *earlier;
            else
                lineOfName.insert(item.name.toLower(), item.line);
        }
        items.append(item);
    }
    return items;
}

} // namespace Cli
