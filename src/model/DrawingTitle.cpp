/*
 * Converts titles and comments between the LF-broken text the boxes show and the CR LF form the
 * model stores, adding a final CR LF when setting a text and dropping it when reading one back.
 */
#include "model/DrawingTitle.h"

#include "model/Strings.h"

namespace Drawing {

namespace {

QString StoredText(const QString& aTyped)
{
    QString text = WithoutXmlForbidden(aTyped);
    // Turning CR LF into LF first keeps an existing CR LF from becoming CR CR LF in the next step.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.isEmpty() ? text : text + QStringLiteral("\r\n");
}

} // namespace

void SetTitle(TkVORModules& aModel, const QString& aTyped)
{
    aModel.SetTitle(StoredText(aTyped));
}

void SetComment(TkVORModules& aModel, const QString& aTyped)
{
    aModel.SetComment(StoredText(aTyped));
}

QString TypedText(const QString& aStored)
{
    QString text = aStored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Drops only one trailing LF, the one StoredText appended.
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

} // namespace Drawing
