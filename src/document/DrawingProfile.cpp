#include "document/DrawingProfile.h"

#include <QRegularExpression>

namespace DrawingProfile {

namespace {

const QString Version = QStringLiteral("Version");
const QString Modules = QStringLiteral("Modules");
const QString Texts = QStringLiteral("Texts");
const QString Title = QStringLiteral("Title");
const QString Comment = QStringLiteral("Comment");
const QString StyleVer = QStringLiteral("styleVer");
const QString StyleIO = QStringLiteral("styleIO");
const QString StartI = QStringLiteral("startI");
const QString StartO = QStringLiteral("startO");
const QString Addr = QStringLiteral("addr");

// The children of a list element in document order, whatever their names.
TStrings ListOf(const IToolsDocument& aDoc, TToolsNode aList, bool aWithAddress)
{
    TStrings list;
    TToolsNode child;
    while (aDoc.GetNextChild(aList, child))
        list.Add(aDoc.GetValue(child), aWithAddress ? aDoc.GetAttribute(child, Addr, 0) : 0);
    return list;
}

} // namespace

QList<int> StartNumbers(const QString& aCommaText)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QList<int> numbers;
    for (const QString& item : aCommaText.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.append(item.toInt(&ok));
        if (!ok)
            return {};
    }
    return numbers;
}

void Write(IToolsDocument& aDoc, TToolsNode aProfile, TkVORModules& aModel, const TStrings* aModules,
           const TStrings* aTextChanges)
{
    const TToolsNode version = aDoc.FindNodeOrAddChild(aProfile, Version);
    aDoc.SetAttribute(version, StyleVer, aModel.StyleVersion());
    aDoc.SetAttribute(version, StyleIO, aModel.StyleIO());
    aDoc.SetAttribute(version, StartI, aModel.StartIndexIAsCommaText());
    aDoc.SetAttribute(version, StartO, aModel.StartIndexOAsCommaText());
    aDoc.SetValue(version, aModel.Version());

    const TToolsNode modules = aDoc.FindNodeOrAddChild(aProfile, Modules);
    aDoc.DeleteChildren(modules);
    if (aModules) {
        for (const TStrings::Item& item : aModules->Items()) {
            const TToolsNode module = aDoc.AddChild(modules, QStringLiteral("Module"));
            aDoc.SetValue(module, item.text);
            aDoc.SetAttribute(module, Addr, item.object);
        }
    }

    const TToolsNode texts = aDoc.FindNodeOrAddChild(aProfile, Texts);
    aDoc.DeleteChildren(texts);
    if (aTextChanges)
        for (const QString& change : aTextChanges->Texts())
            aDoc.SetValue(aDoc.AddChild(texts, QStringLiteral("Text")), change);

    aDoc.SetChildValue(aProfile, Title, aModel.Title());
    aDoc.SetChildValue(aProfile, Comment, aModel.Comment());
}

TStoredDrawing Read(const IToolsDocument& aDoc, TToolsNode aProfile)
{
    TStoredDrawing stored;
    if (const TToolsNode version = aDoc.FindNode(aProfile, Version)) {
        stored.version = aDoc.GetValue(version);
        stored.styleVersion = aDoc.GetAttribute(version, StyleVer, 0);
        stored.styleIO = aDoc.GetAttribute(version, StyleIO, 0);
        stored.startIndexI = StartNumbers(aDoc.GetAttribute(version, StartI));
        stored.startIndexO = StartNumbers(aDoc.GetAttribute(version, StartO));
    }
    if (const TToolsNode modules = aDoc.FindNode(aProfile, Modules))
        stored.modules = ListOf(aDoc, modules, true);
    if (const TToolsNode texts = aDoc.FindNode(aProfile, Texts))
        stored.textChanges = ListOf(aDoc, texts, false);
    stored.title = aDoc.GetChildValue(aProfile, Title);
    stored.comment = aDoc.GetChildValue(aProfile, Comment);
    return stored;
}

} // namespace DrawingProfile
