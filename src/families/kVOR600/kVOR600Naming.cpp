// Names, addresses and global I/O numbers of the rack's modules, and the module list stored
// with a drawing.
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Format.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString NameSignal = QStringLiteral("MN");
// Stands between a stored module ID and the number of a renamed module.
const QChar NumberMark = u'#';
constexpr int NameNumber = 1;
constexpr int AddressNumber = 2;
// Current-input modules follow the voltage modules in one channel numbering; the first
// current module starts at this address.
constexpr int FirstCurrentAddress = 4;

bool IsNominal(const QString& aID)
{
    return aID.contains(QLatin1StringView("nom.text"));
}

bool StartsWithAny(const QString& aCode, std::initializer_list<const char*> aPrefixes)
{
    for (const char* prefix : aPrefixes)
        if (aCode.startsWith(QLatin1StringView(prefix)))
            return true;
    return false;
}

// Relabels a channel text with the module number: "I1 L2" -> "I3 L2" for the phases,
// "I11" -> "I13" for the fourth channel.
QString ChannelLabel(const QString& aText, int aNumber, int aModuleNumber)
{
    static const QRegularExpression phase(QStringLiteral("(\\d L)"));
    static const QRegularExpression last(QStringLiteral("(\\d$)"));
    if (aNumber >= 1 && aNumber <= 3)
        return QString(aText).replace(phase, FormatMsg(QStringLiteral("%d L"), {aModuleNumber}));
    if (aNumber == 4)
        return QString(aText).replace(last, QString::number(aModuleNumber));
    return {};
}

} // namespace

int TkVOR600Modules::GlobalNumberOf(const QString& aGroup, const QString& aCode, const QString& aSignal, int aNumber,
                                    int aAddr)
{
    if (aAddr < 0)
        return 0;
    const bool io = aGroup == QLatin1StringView("IO");
    const bool input = aSignal == QLatin1StringView("IN");
    const bool output = aSignal == QLatin1StringView("OU");
    if (io && output && aCode == QLatin1StringView("QTO-40")) {
        // Each trip module's address is one bit; 8, 4, 2 and 1 give its two contact sets the
        // numbers 3 and 1, 6 and 4, 9 and 7, 12 and 10.
        int b = aAddr;
        switch (aAddr) {
        case 1: b = 4; break;
        case 2: b = 3; break;
        case 4: b = 2; break;
        case 8: b = 1; break;
        default: break;
        }
        if (aNumber >= 10 && aNumber <= 19)
            return 3 * b;
        if (aNumber >= 20 && aNumber <= 29)
            return 3 * b - 2;
        return 0;
    }
    if (aGroup == QLatin1StringView("IA") && input)
        return ((aAddr * 4) | (aNumber - 1)) + 1;
    if (io && input)
        return ((aAddr * 8) | (aNumber - 1)) + 1;
    if (io && output)
        return ((aAddr * 16) | (aNumber - 1)) + 1;
    return 0;
}

QString TkVOR600Modules::NormalizeTextID(const QString& aID) const
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    return QStringList{QStringLiteral("text"), parts.group, parts.code, parts.signal, QString::number(parts.number)}
        .join(u'.');
}

QString TkVOR600Modules::SlotElementID(const QString& aID, int aSlot) const
{
    const QString placed = TkVORModules::SlotElementID(aID, aSlot);
    const bool isState = aID.contains(QLatin1StringView("state."));
    if (!isState && !aID.contains(QLatin1StringView("text.")))
        return placed;
    const Ids::TextParts parts = isState ? Ids::DecomposeStateID(aID) : Ids::DecomposeTextID(aID);
    if (parts.number <= 0)
        return placed;
    const int number = GlobalNumberOf(parts.group, parts.code, parts.signal, parts.number, ModuleAddr(aSlot));
    return number > 0 ? placed + QLatin1Char('.') + QString::number(number) : placed;
}

QString TkVOR600Modules::UniqueNameFor(int aSlot, const QString& aName) const
{
    const TkVOR600ModuleName proposed = SplitModuleName(aName);
    const auto taken = [this, aSlot](const auto& aTest) {
        int slot = 0;
        while (GetNextSlot(slot))
            if (slot != aSlot && aTest(ConfigModule(slot)))
                return true;
        return false;
    };
    // A renamed module keeps its number: the number stays taken for its kind's name prefix.
    const auto numberTaken = [&](int aNumber) {
        return taken([&](const TkVOR600ModuleConfig& aOther) {
            return SplitModuleName(aOther.name) == TkVOR600ModuleName{proposed.prefix, aNumber}
                   || (aOther.number == aNumber && SplitModuleName(DefaultModuleNameOf(aOther.ID)).prefix == proposed.prefix);
        });
    };
    if (!taken([&aName](const TkVOR600ModuleConfig& aOther) { return aOther.name == aName; })
        && (proposed.number == 0 || !numberTaken(proposed.number)))
        return aName;
    int k = 1;
    while (numberTaken(k))
        ++k;
    return proposed.prefix + QString::number(k);
}

// The smallest address from aFrom up that no member of the group other than aSlot uses;
// members without an address block nothing.
int TkVOR600Modules::SmallestFreeAddress(int aSlot, const QStringList& aMembers, int aFrom) const
{
    QList<int> used;
    int slot = 0;
    while (GetNextSlot(slot)) {
        const TkVOR600ModuleConfig* config = Position(slot);
        const auto isMember = [config](const QString& aMember) { return config->ID.contains(aMember); };
        if (slot != aSlot && config->addr >= 0 && std::any_of(aMembers.begin(), aMembers.end(), isMember))
            used.append(config->addr);
    }
    int address = aFrom;
    while (used.contains(address))
        ++address;
    return address;
}

QStringList TkVOR600Modules::AddressGroupOf(int aSlot) const
{
    const Ids::ModuleParts module = Ids::DecomposeModuleID(ConfigModule(aSlot).ID);
    // Current, voltage and transducer modules share one channel numbering over their addresses.
    if (module.group == QLatin1StringView("IA"))
        return {QStringLiteral("QIC"), QStringLiteral("QUV"), QStringLiteral("QRX"), QStringLiteral("QSX")};
    if (module.group != QLatin1StringView("IO"))
        return {};
    if (module.code.startsWith(QLatin1StringView("QBI")))
        return {QStringLiteral("QBI")};
    // The trip-output control module numbers its outputs with the relay output modules: each of
    // them finds the others in its group.
    if (StartsWithAny(module.code, {"QSO", "QCO", "QTC"}))
        return {QStringLiteral("QSO"), QStringLiteral("QCO"), QStringLiteral("QTC")};
    if (module.code.startsWith(QLatin1StringView("QTO")))
        return {QStringLiteral("QTO")};
    return {};
}

int TkVOR600Modules::AutomaticAddressOf(int aSlot) const
{
    const Ids::ModuleParts module = Ids::DecomposeModuleID(ConfigModule(aSlot).ID);
    // A trip module's address is a bit of its own that the user sets.
    if (module.code.startsWith(QLatin1StringView("QTO")))
        return 0;
    const QStringList group = AddressGroupOf(aSlot);
    if (group.isEmpty())
        return 0;
    // The voltage group takes addresses from 0, the current modules from 4, behind the voltage modules.
    return SmallestFreeAddress(aSlot, group, module.code.startsWith(QLatin1StringView("QIC")) ? FirstCurrentAddress : 0);
}

QString TkVOR600Modules::AddressTakenBy(int aSlot, int aAddress) const
{
    // A trip module's address is one bit; 0, the address it is placed with, is no bit yet and
    // numbers nothing, so any number of trip modules may share it.
    if (aAddress == 0 && Ids::DecomposeModuleID(ConfigModule(aSlot).ID).code.startsWith(QLatin1StringView("QTO")))
        return {};
    const QStringList group = AddressGroupOf(aSlot);
    int slot = 0;
    while (!group.isEmpty() && GetNextSlot(slot)) {
        const TkVOR600ModuleConfig config = ConfigModule(slot);
        const auto isMember = [&config](const QString& aMember) { return config.ID.contains(aMember); };
        if (slot != aSlot && config.addr == aAddress && std::any_of(group.begin(), group.end(), isMember))
            return FormatMsg(Msg600::AddressOwner(), {config.name.isEmpty() ? config.ID : config.name, slot});
    }
    return {};
}

QString TkVOR600Modules::DefaultTextOf(const QString& aID, int aSlot, const QString& aText)
{
    TkVOR600ModuleConfig* config = Position(aSlot);
    if (IsNominal(aID) || !config)
        return {};
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    if (parts.signal == NameSignal && parts.number == NameNumber) {
        if (config->name.isEmpty() && !IsBlank(aText))
            SetModuleName(aSlot, UniqueNameFor(aSlot, TrimBlanks(aText)));
        return config->name;
    }
    if (parts.signal == NameSignal && parts.number == AddressNumber) {
        if (!EditMode())
            return QStringLiteral(" ");
        if (config->addr < 0)
            config->addr = AutomaticAddressOf(aSlot);
        return FormatMsg(QStringLiteral("%d-%s"), {aSlot, AddressText(config->addr)});
    }
    if (parts.group == QLatin1StringView("IA") && parts.signal == QLatin1StringView("IN")
        && StartsWithAny(parts.code, {"QIC", "QUV"}))
        return ChannelLabel(aText, parts.number, config->number);
    return {};
}

QString TkVOR600Modules::CopiedTextOf(const QString& aID, int aSrcSlot, int aDstSlot, const QString& aText)
{
    if (IsNominal(aID))
        return {};
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    if (parts.signal == NameSignal && parts.number == NameNumber) {
        SetModuleName(aDstSlot, aText);
        if (TkVOR600ModuleConfig* config = Position(aDstSlot))
            config->number = ModuleNumber(aSrcSlot);
        return ModuleName(aDstSlot);
    }
    if (parts.signal == NameSignal && parts.number == AddressNumber) {
        if (!EditMode())
            return QStringLiteral(" ");
        SetModuleAddr(aDstSlot, ModuleAddr(aSrcSlot));
        return FormatMsg(QStringLiteral("%d-%s"), {aDstSlot, AddressText(ModuleAddr(aDstSlot))});
    }
    return aText;
}

void TkVOR600Modules::GetModules(TStrings* aValues)
{
    if (!aValues)
        return;
    aValues->Clear();
    int slot = 0;
    while (GetNextSlot(slot)) {
        const TkVOR600ModuleConfig config = ConfigModule(slot);
        const QString id = ModuleID(slot);
        if (id.contains(QLatin1StringView(".X.X")))
            continue;
        // The module number is written only where the name no longer tells it (a renamed module),
        // so a list stays as it always was for every module still carrying its first name.
        QString value = id;
        if (config.number != ModuleNumberOf(config.name))
            value += NumberMark + QString::number(config.number);
        if (!config.name.isEmpty())
            value += QLatin1Char('=') + config.name;
        aValues->Add(FormatMsg(QStringLiteral("X%d=%s"), {slot, value}), config.addr);
    }
}

void TkVOR600Modules::SetModules(const TStrings* aModulesValues, TStrings* aTextValues, QStringList* aMessages)
{
    ClearRack();
    QHash<int, int> storedNumbers;
    if (aModulesValues) {
        for (const TStrings::Item& entry : aModulesValues->Items()) {
            // "X101=module.IA.QUV-40=AU=5 Pola": the position, the module ID (which holds no
            // "="; "#1" after it is the number of a renamed module), then the name, which may
            // hold anything.
            const qsizetype eq = entry.text.indexOf(QLatin1Char('='));
            const int slot = SlotOf(entry.text.left(eq));
            const QString module = eq < 0 ? QString() : entry.text.mid(eq + 1).section(QLatin1Char('='), 0, 0);
            const qsizetype nameAt = eq < 0 ? -1 : entry.text.indexOf(QLatin1Char('='), eq + 1);
            const qsizetype mark = module.indexOf(NumberMark);
            if (eq >= 0)
                SetModuleID(slot, module.left(mark));
            if (mark >= 0)
                storedNumbers.insert(slot, module.mid(mark + 1).toInt());
            if (nameAt >= 0)
                SetModuleName(slot, entry.text.mid(nameAt + 1));
            SetModuleAddr(slot, entry.object);
        }
    }
    DropUnreachableModules(aMessages);
    // Stored changes of name texts are the names the user gave; the first entry of a slot wins.
    // They leave the list, so that the later text changes do not mark the names as edited.
    if (aTextValues) {
        for (int index = aTextValues->Count() - 1; index >= 0; --index) {
            const QString& entry = aTextValues->Text(index);
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            const QString id = entry.left(eq);
            if (!id.contains(QLatin1StringView(".MN.1")))
                continue;
            // An empty position takes no name: it would block the name for the next module.
            const int slot = SlotOf(id);
            if (!ConfigModule(slot).ID.contains(QLatin1StringView(".X.X")))
                SetModuleName(slot, eq < 0 ? QString() : entry.mid(eq + 1));
            aTextValues->Delete(index);
        }
    }
    // A module without a stored number numbers its channels by its name, as it was drawn.
    int slot = 0;
    while (GetNextSlot(slot)) {
        TkVOR600ModuleConfig* config = Position(slot);
        if (!config->ID.contains(QLatin1StringView(".X.X")))
            config->number = storedNumbers.value(slot, ModuleNumberOf(config->name));
    }
}
