// The kVOR600 plate drawing: the rack version shown, the project view, module addresses and
// the version code derived from the rack, on the live drawing and on its XML copy.
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "model/IToolsIntf.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using kvor::svg::SvgTextElement;

namespace {

// The group that holds the third level of the rack; the style version shows or hides it.
const QString Level3 = QStringLiteral("kVOR600.view.level3");
// This LAN port group is hidden while a QCM-70 module is in the rack.
const QString CpuLanPort = QStringLiteral("module.CPU.QCX-50.Z133");
const QString IdAttribute = QStringLiteral("id");
const QString Display = QStringLiteral("display");

// "0,0,431,404" or "0 0 431 404": left, top, width and height.
std::optional<TkVOR600ViewBox> ParseViewBox(const QString& aText)
{
    // Commas and whitespace both separate the numbers. Anything other than exactly four numbers,
    // including an empty attribute, gives no value.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList parts = aText.trimmed().split(separators);
    if (parts.size() != 4)
        return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool ok = false;
        values[i] = parts.at(qsizetype(i)).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Width and height become right and bottom: "10 20 100 50" gives left 10, top 20, right 110
    // and bottom 70.
    return TkVOR600ViewBox{values[0], values[1], values[0] + values[2], values[1] + values[3]};
}

// Gives the value for the SVG display attribute.
QString DisplayValue(bool aShow)
{
    return aShow ? QStringLiteral("inline") : QStringLiteral("none");
}

// Position of the first current-type field; the field at p belongs to module number p - 17.
constexpr int CurrentTypeBase = 17;
// Only these module numbers have a current-type field.
constexpr int LastTypedCurrentModule = 10;

// Gives the rating text written to a current module's MD.3 text. X, or any other unlisted type,
// gives "?".
QString CurrentRatingOf(QChar aType)
{
    switch (aType.toUpper().toLatin1()) {
    case '1': return QStringLiteral("In=1 A, Imax=25 A");
    case '4': return QStringLiteral("In=5/1 A, Imax=125/25 A");
    case '5': return QStringLiteral("In=5 A, Imax=125 A");
    case '6': return QStringLiteral("In=1 A, Imax=2 A");
    case '8': return QStringLiteral("In=5/5 A, Imax=10/125 A");
    case '9': return QStringLiteral("In=5 A, Imax=10 A");
    default: return QStringLiteral("?");
    }
}

// One character for a count: hexadecimal up to 15, G for 16 where allowed, a blank above.
QChar CountChar(int aCount, int aLimit, bool aSixteenAsG = false)
{
    // For example, 12 with limit 15 gives 'C', 9 with limit 9 gives '9', and 10 with limit 9 gives
    // a blank.
    if (aCount <= aLimit)
        return QString::number(aCount, 16).toUpper().at(0);
    if (aSixteenAsG && aCount == 16)
        return u'G';
    return u' ';
}

// For example, slot 3, group IA, code QIC-40 and "MN.1" give "X3.text.IA.QIC-40.MN.1".
QString TextIdOf(int aSlot, const Ids::ModuleParts& aModule, const char* aSignal)
{
    return FormatMsg(QStringLiteral("X%d.text.%s.%s.%s"), {aSlot, aModule.group, aModule.code, QString::fromLatin1(aSignal)});
}

// EditMode restored however the block is left.
class TEditModeGuard {
public:
    // The previous mode is read before the new one is set, so the destructor can put it back.
    explicit TEditModeGuard(TkVORModules& aModel, bool aValue) : FModel(aModel), FSaved(aModel.EditMode())
    {
        FModel.SetEditMode(aValue);
    }
    ~TEditModeGuard() { FModel.SetEditMode(FSaved); }
    // Not copyable, so the saved mode is restored exactly once.
    TEditModeGuard(const TEditModeGuard&) = delete;
    TEditModeGuard& operator=(const TEditModeGuard&) = delete;

private:
    TkVORModules& FModel;
    bool FSaved;
};

} // namespace

void TkVOR600Modules::SVGLoadAvailableModules(const SvgDocument* aSVGRoot, QStringList* aModules) const
{
    KvAssert(aSVGRoot != nullptr, "TkVOR600Modules.SVGLoadAvailableModules.SVGRoot=nil");
    TkVORModules::SVGLoadAvailableModules(aSVGRoot, aModules);
    // A missing or unparseable viewBox leaves FViewBox as it was.
    if (const auto root = aSVGRoot->rootElement()) {
        if (const auto box = ParseViewBox(root->attribute(QStringLiteral("viewBox"))))
            FViewBox = *box;
    }
    const SvgElementPtr rect = aSVGRoot->findById(QStringLiteral("sizeSubrack"));
    KvAssert(rect != nullptr, "TkVOR600Modules.SVGLoadAvailableModules.SVGRect=nil");
    // The height of the sizeSubrack rectangle is what ShownViewBox cuts off for rack2.
    FHSubrack = rect->attribute(QStringLiteral("height")).toDouble();
}

QString TkVOR600Modules::ShownViewBox() const
{
    // For example, a box of 0,0,431,404 with FHSubrack 120 gives "0,0,431,284" for rack2 and
    // "0,0,431,404" otherwise. The 'g' format with 15 digits writes 431 without decimals.
    double height = FViewBox.bottom - FViewBox.top;
    if (FSubrackVersion == TkVOR600Subrack::rack2)
        height -= FHSubrack;
    const auto number = [](double aValue) { return QString::number(aValue, 'g', 15); };
    return QStringList{number(FViewBox.left), number(FViewBox.top), number(FViewBox.right - FViewBox.left),
                       number(height)}
        .join(u',');
}

void TkVOR600Modules::SVGInitStyleVersion(SvgDocument& aSVGRoot, int aStyleVersion)
{
    const auto level3 = aSVGRoot.findGroup(Level3);
    KvAssert(level3 != nullptr, "TkVOR600Modules.SVGInitStyleVersion.SVGGroup(level3)=nil");
    SetStyleVersion(aStyleVersion);
    // Only rack2 and rack3 change the level-3 group: rack3 shows it and rack2 hides it. Any other
    // style leaves it as it is. SetStyleVersion runs before ShownViewBox computes the new box.
    if (aStyleVersion == int(TkVOR600Subrack::rack2) || aStyleVersion == int(TkVOR600Subrack::rack3))
        level3->setAttribute(Display, DisplayValue(aStyleVersion == int(TkVOR600Subrack::rack3)));
    if (const auto root = aSVGRoot.rootElement())
        root->setAttribute(QStringLiteral("viewBox"), ShownViewBox());
}

void TkVOR600Modules::XMLInitStyleVersion(IToolsDocument& aDoc)
{
    const TToolsNode level3 = aDoc.SearchNode(TToolsNode(), QStringLiteral("g"), IdAttribute, Level3);
    KvAssert(bool(level3), "TkVOR600Modules.XmlInitStyleVersion.id:kVOR600.view.level3=nil");
    // Unlike the SVG variant, this always sets the display, showing the level only for rack3.
    aDoc.SetAttribute(level3, Display, DisplayValue(FSubrackVersion == TkVOR600Subrack::rack3));
    // A null node stands for the document element, the outer svg.
    aDoc.SetAttribute(TToolsNode(), QStringLiteral("viewBox"), ShownViewBox());
}

void TkVOR600Modules::SVGSwitchToViewProject(SvgDocument& aSVGRoot, bool aVisible)
{
    const auto texts = aSVGRoot.findGroup(QStringLiteral("kVOR600.text"));
    KvAssert(texts != nullptr, "TkVOR600Modules.SVGSwitchToViewProject.SVGGroup(view)=nil");
    // Edit mode follows aVisible only while the address texts (.MN.2) are rewritten through
    // DefaultTextOf, and returns to its old value afterwards.
    const TEditModeGuard editMode(*this, aVisible);
    SVGForTextInContainer(texts, [this](const SvgElementPtr& aElement) {
        auto& text = static_cast<SvgTextElement&>(*aElement);
        const QString id = text.id();
        if (!id.isEmpty() && id.endsWith(QLatin1StringView(".MN.2")))
            text.setText(DefaultTextOf(id, SlotOf(id), text.text()));
    });
}

QString TkVOR600Modules::RatingOf(int aSlot) const
{
    // A module without a number (zero or less) has no rating.
    const int k = ModuleNumber(aSlot);
    if (k <= 0)
        return {};
    const QString code = Ids::DecomposeModuleID(ConfigModule(aSlot).ID).code;
    if (code == QLatin1StringView("QIC-40"))
        return k <= LastTypedCurrentModule ? CurrentRatingOf(FVersion.At(k + CurrentTypeBase)) : QStringLiteral("?");
    // The check is for a substring, so QUV-40-R and QUV-40-S get the same voltage rating.
    if (code.contains(QLatin1StringView("QUV-40")))
        return QStringLiteral("Un=100 V");
    return {};
}

// Reading and writing are passed in as callbacks, so the same derivation serves both the live
// drawing and its XML copy. It runs over the slots, then clears unused current-type fields, then
// sets the panel, count, IEC and supply fields from the modules present.
void TkVOR600Modules::DeriveVersion(const std::function<QString(const QString&)>& aReadText,
                                    const std::function<void(const QString&, const QString&)>& aWriteRating)
{
    QSet<int> currentModules;
    int slot = 0;
    while (GetNextSlot(slot)) {
        const QString id = ModuleID(slot);
        const bool current = id.contains(QLatin1StringView("QIC"));
        if (!current && !id.contains(QLatin1StringView("QUV")))
            continue;
        const Ids::ModuleParts module = Ids::DecomposeModuleID(id);
        const QString name = aReadText(TextIdOf(slot, module, "MN.1"));
        // A QIC or QUV module whose name text is empty gets no rating, and its number is not
        // collected.
        if (name.isEmpty())
            continue;
        const QString rating = RatingOf(slot);
        if (!rating.isEmpty())
            aWriteRating(TextIdOf(slot, module, "MD.3"), rating);
        const int k = ModuleNumber(slot);
        if (current && k >= 1 && k <= 255)
            currentModules.insert(k);
    }
    // Positions 18 to 27 become X for module numbers that have no named QIC module. The fields of
    // named modules keep the type the user chose.
    for (int pos = CurrentTypeBase + 1; pos <= CurrentTypeBase + LastTypedCurrentModule; ++pos)
        if (!currentModules.contains(pos - CurrentTypeBase))
            FVersion.Set(pos, u'X');

    // Without a QOP-50 the panel is built in (W). Adding a QOP-50 turns W into P, while a P or S
    // already chosen is kept.
    if (CountModules(QStringLiteral("QOP-50")) == 0)
        FVersion.Set(8, u'W');
    else if (FVersion.At(8).toUpper() == u'W')
        FVersion.Set(8, u'P');
    // Counts become single characters through CountChar: 12 QCO modules give 'C', 16 QBI modules
    // give 'G', and 10 QTO modules give a blank.
    FVersion.Set(10, CountChar(CountModules(QStringLiteral("QCO-40")), 15));
    FVersion.Set(11, CountChar(CountModules(QStringLiteral("QSO-40")), 15));
    FVersion.Set(12, CountChar(CountModules(QStringLiteral("QTO-40")), 9));
    FVersion.Set(14, CountChar(CountModules(QStringLiteral("QBI-40")), 15, true));
    FVersion.Set(17, CountChar(CountModules(QStringList{QStringLiteral("QUV-40"), QStringLiteral("QRX-40"),
                                                        QStringLiteral("QSX-40")}),
                               9));
    // A QCM-70 forces J. Without one, J falls back to X, while X or Y is kept.
    if (CountModules(QStringLiteral("QCM-70")) > 0)
        FVersion.Set(29, u'J');
    else if (FVersion.At(29).toUpper() == u'J')
        FVersion.Set(29, u'X');
    // A QPD-20 gives 3. Otherwise one QPS-20 gives 1 and two give 2, and any other count gives X.
    const int singleSupplies = CountModules(QStringLiteral("QPS-20"));
    if (CountModules(QStringLiteral("QPD-20")) > 0)
        FVersion.Set(31, u'3');
    else
        FVersion.Set(31, singleSupplies == 1 ? u'1' : singleSupplies == 2 ? u'2' : u'X');
}

void TkVOR600Modules::SVGUpdateVersion(SvgDocument& aSVGRoot)
{
    DeriveVersion(
        [&aSVGRoot](const QString& aID) {
            QString text;
            SVGGetText(aSVGRoot, aID, text);
            return text;
        },
        [&aSVGRoot](const QString& aID, const QString& aRating) {
            // A rating the user typed is kept.
            const auto text = aSVGRoot.findText(aID);
            // A rating the user typed is kept. The text is overwritten only when it is blank or
            // unchanged.
            if (text && (IsBlank(text->text()) || !text->changed()))
                text->setText(aRating);
        });
    if (const auto port = aSVGRoot.findGroup(CpuLanPort))
        port->setAttribute(Display, DisplayValue(CountModules(QStringLiteral("QCM-70")) == 0));
    // The base update runs last, after FVersion holds the derived code.
    TkVORModules::SVGUpdateVersion(aSVGRoot);
}

void TkVOR600Modules::SVGUpdateVersion(IToolsDocument& aDoc)
{
    const QString textElement = QStringLiteral("text");
    DeriveVersion(
        [&aDoc](const QString& aID) {
            QString text;
            SVGGetText(aDoc, aID, text);
            return text;
        },
        [&](const QString& aID, const QString& aRating) {
            // Looks for the text element by id anywhere in the document.
            const TToolsNode text = aDoc.SearchNode(TToolsNode(), textElement, IdAttribute, aID);
            // Without a changed flag on this side, the template's placeholder (a no-break
            // space) or nothing at all is what marks a rating the user did not type.
            if (text && aDoc.GetValue(text).trimmed().isEmpty())
                aDoc.SetValue(text, aRating);
        });
    if (const TToolsNode port = aDoc.SearchNode(TToolsNode(), QStringLiteral("g"), IdAttribute, CpuLanPort))
        aDoc.SetAttribute(port, Display, DisplayValue(CountModules(QStringLiteral("QCM-70")) == 0));
    TkVORModules::SVGUpdateVersion(aDoc);
}

void TkVOR600Modules::SVGGetAddress(SvgDocument& aSVGRoot, const QString& aID, QString& aPrompt, QString& aName,
                                    int& aModuleAddr)
{
    // The base class fills every output first. The prompt is then replaced by group and code, and
    // the address and name by the model's values for the slot.
    TkVORModules::SVGGetAddress(aSVGRoot, aID, aPrompt, aName, aModuleAddr);
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    // QTO-40 is tested before the IO group, so it gets its own prompt and not the relay prompt.
    if (parts.code == QLatin1StringView("QTO-40"))
        aPrompt = Msg600::AddressPromptQTO();
    else if (parts.group == QLatin1StringView("IA"))
        aPrompt = Msg600::AddressPromptAnalog();
    else if (parts.group == QLatin1StringView("IO") && parts.code == QLatin1StringView("QBI-40"))
        aPrompt = Msg600::AddressPromptBinary();
    else if (parts.group == QLatin1StringView("IO"))
        aPrompt = Msg600::AddressPromptRelay();
    const int slot = SlotOf(aID);
    aModuleAddr = ModuleAddr(slot);
    aName = ModuleName(slot);
}

void TkVOR600Modules::SVGSetAddress(SvgDocument& aSVGRoot, const QString& aID, const QString& aName, int aModuleAddr)
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    // Only the name (MN.1) and address (MN.2) texts are handled; any other id does nothing.
    if (parts.signal != QLatin1StringView("MN") || (parts.number != 1 && parts.number != 2))
        return;
    // The sibling id comes from swapping the suffix, so "X4.text.IO.QBI-40.MN.2" gives the name id
    // "X4.text.IO.QBI-40.MN.1".
    const QString nameID = parts.number == 1 ? aID : QString(aID).replace(QStringLiteral(".MN.2"), QStringLiteral(".MN.1"));
    const QString addressID = parts.number == 2 ? aID : QString(aID).replace(QStringLiteral(".MN.1"), QStringLiteral(".MN.2"));
    const int slot = SlotOf(aID);
    // The model is updated before each text is redrawn. The slot's placed texts are renewed only
    // after both the name and the address have changed.
    SetModuleAddr(slot, aModuleAddr);
    if (const auto text = aSVGRoot.findText(addressID))
        text->setText(DefaultTextOf(addressID, slot, text->text()));
    SetModuleName(slot, aName);
    if (const auto text = aSVGRoot.findText(nameID))
        text->setText(DefaultTextOf(nameID, slot, text->text()));
    RenewPlacedTexts(aSVGRoot, slot);
}

void TkVOR600Modules::RenewPlacedTexts(SvgDocument& aSVGRoot, int aSlot)
{
    const auto container = aSVGRoot.findGroup(FormatMsg(QStringLiteral("def.X%d.text"), {aSlot}));
    // A slot without a "def.X<slot>.text" group has nothing to renew.
    if (!container)
        return;
    // The I/O ids carry global numbers of the old address and the labels the old name: the
    // texts are placed anew and what the user typed follows its input or output.
    const auto withoutNumber = [](const QString& aID) {
        const Ids::TextParts parts = Ids::DecomposeTextID(aID);
        // The last dotted segment is dropped only when the id carries an index, so a typed text is
        // keyed by an id without its global number.
        return parts.index > 0 ? aID.left(aID.lastIndexOf(QLatin1Char('.'))) : aID;
    };
    TStrings changes;
    CollectTextChanges(container, &changes);
    QHash<QString, QString> typed;
    ForEachTextChange(&changes, [&](const QString& aID, const QString& aText) {
        // Name and address texts are left out, because they are rebuilt from the model.
        if (Ids::DecomposeTextID(aID).signal != QLatin1StringView("MN"))
            typed.insert(withoutNumber(aID), aText);
    });
    // The old texts are removed before the module's texts and state are inserted anew. The typed
    // texts are then put back by their number-free key.
    container->clearChildren();
    SVGInsertModuleText(aSVGRoot, aSlot, ModuleID(aSlot));
    SVGInsertModuleState(aSVGRoot, aSlot, ModuleID(aSlot));
    SVGForTextInContainer(container, [&](const SvgElementPtr& aText) {
        const auto found = typed.constFind(withoutNumber(aText->id()));
        if (found != typed.constEnd())
            SVGSetText(aSVGRoot, aText->id(), *found);
    });
}
