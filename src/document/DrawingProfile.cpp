/*
 * Maps a drawing's stored form to and from a profile node of a tools document. The profile holds a
 * Version element with the code and the style and start-number attributes, a Modules list whose
 * items carry an addr attribute, a Texts list, and Title and Comment values. Write replaces both
 * lists wholesale. Read never fails: it puts defaults in place of out-of-range addresses and start
 * numbers and collects a translated message for each in the result. StyleMessages compares stored
 * styles with what a model ended up with.
 */
#include "document/DrawingProfile.h"

#include "document/ToolsTextForms.h"
#include "model/Format.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace DrawingProfile {

namespace {

// These element and attribute names are shared by Write and Read; renaming one stops documents
// already written from being read back.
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

// The translation context of these texts, named so that lupdate finds them under it too.
struct ProfileTexts {
    Q_DECLARE_TR_FUNCTIONS(DrawingProfile)
};

// The children of a list element in document order, whatever their names. An address outside
// its range becomes NoAddress, with a message, so that the module gets a free address as when it
// is placed.
TStrings ListOf(const IToolsDocument& aDoc, TToolsNode aList, bool aWithAddress, QStringList& aMessages)
{
    TStrings list;
    TToolsNode child;
    while (aDoc.GetNextChild(aList, child)) {
        int address = 0;
        if (aWithAddress) {
            const QString text = aDoc.GetAttribute(child, Addr);
            // An empty addr counts as address 0. Text that is not a number, or that lies outside
            // NoAddress to MaxAddress, becomes NoAddress; for example addr="abc" does, with a
            // message quoting abc.
            const std::optional<int> value = text.isEmpty() ? std::optional<int>(0) : ToolsText::ToInteger(text);
            if (value && *value >= NoAddress && *value <= MaxAddress) {
                address = *value;
            } else {
                address = NoAddress;
                aMessages.append(FormatMsg(ProfileTexts::tr("Adres modułu %s spoza zakresu 0–%s zastąpiono wolnym adresem."),
                                           {text, QString::number(MaxAddress)}));
            }
        }
        // Each item's object holds its address, which is 0 for lists read without addresses.
        list.Add(aDoc.GetValue(child), address);
    }
    return list;
}

// Start numbers of a document; a list with an item that is no number in range is dropped with
// a message, so that the drawing gets its default numbers.
QList<int> CheckedStartNumbers(const QString& aCommaText, QStringList& aMessages)
{
    const QList<int> numbers = StartNumbers(aCommaText);
    // StartNumbers returns an empty list both for blank text and for a bad item, so only non-blank
    // text earns a message: "" passes silently, while "1, x" is reported.
    if (numbers.isEmpty() && !aCommaText.trimmed().isEmpty())
        aMessages.append(FormatMsg(ProfileTexts::tr("Numery początkowe \"%s\" spoza zakresu 0–%s zastąpiono domyślnymi."),
                                   {aCommaText, QString::number(MaxStartNumber)}));
    return numbers;
}

} // namespace

QList<int> StartNumbers(const QString& aCommaText)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QList<int> numbers;
    // Commas and whitespace in any mix separate items, and empty pieces are skipped, so "1, 2
    // 3,,4" gives 1, 2, 3, 4. A single item outside 0 to MaxStartNumber, such as -1, empties the
    // whole list.
    for (const QString& item : aCommaText.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.toInt(&ok);
        if (!ok || number < 0 || number > MaxStartNumber)
            return {};
        numbers.append(number);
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
    // The old children are deleted first, so writing the profile again does not append a second
    // copy. When no list is given, an empty element is still written.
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
        stored.startIndexI = CheckedStartNumbers(aDoc.GetAttribute(version, StartI), stored.messages);
        stored.startIndexO = CheckedStartNumbers(aDoc.GetAttribute(version, StartO), stored.messages);
    }
    // Only an absent element leaves a list unset. An element without children, as Write produces
    // for a null list, reads as an empty list.
    if (const TToolsNode modules = aDoc.FindNode(aProfile, Modules))
        stored.modules = ListOf(aDoc, modules, true, stored.messages);
    if (const TToolsNode texts = aDoc.FindNode(aProfile, Texts))
        stored.textChanges = ListOf(aDoc, texts, false, stored.messages);
    stored.title = aDoc.GetChildValue(aProfile, Title);
    stored.comment = aDoc.GetChildValue(aProfile, Comment);
    return stored;
}

QStringList StyleMessages(const TStoredDrawing& aStored, TkVORModules& aModel, bool aStyleAsked)
{
    QStringList messages;
    TStrings versions;
    aModel.StyleVersions(versions);
    // A stored style counts as known when some version's object equals it, or when the model lists
    // no versions and the stored style is 0. For example, versions with objects 1 and 2 make a
    // stored 5 unknown.
    bool known = versions.Count() == 0 && aStored.styleVersion == 0;
    for (int i = 0; i < versions.Count(); ++i)
        known = known || versions.Object(i) == aStored.styleVersion;
    // When the style was asked for, no version message is given. The styleIO check compares the
    // model's current value with the stored one, so any difference is reported.
    if (!known && !aStyleAsked)
        messages.append(FormatMsg(ProfileTexts::tr("Styl wersji %s (styleVer) spoza zakresu zastąpiono stylem %s."),
                                  {QString::number(aStored.styleVersion), QString::number(aModel.StyleVersion())}));
    if (aModel.StyleIO() != aStored.styleIO)
        messages.append(FormatMsg(ProfileTexts::tr("Styl numeracji wejść i wyjść %s (styleIO) spoza zakresu zastąpiono stylem %s."),
                                  {QString::number(aStored.styleIO), QString::number(aModel.StyleIO())}));
    return messages;
}

} // namespace DrawingProfile
