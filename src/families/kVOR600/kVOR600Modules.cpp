// The kVOR600 rack table: positions, slots, names, addresses and module counts.
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <QRegularExpression>

namespace {

// One entry of the starting rack. addr -1 means no address yet.
struct DefaultPosition {
    int slot;
    const char* id;
    int addr;
};

// The rack a new model starts with.
constexpr std::array<DefaultPosition, 9> DefaultRack{{
    {121, "module.PWR.QPS-20-Z2", -1},
    {119, "module.PWR.QPS-20-Z1", -1},
    {221, "module.CPU.QCX-50", -1},
    {220, "module.CPU.QCA-20K", -1},
    {101, "module.IA.QUV-40", -1},
    {106, "module.IA.QIC-40", 4},
    {202, "module.IO.QTO-40", 8},
    {204, "module.IO.QTO-40", 4},
    {205, "module.IO.QTC-40", -1},
}};

} // namespace

// FVersion starts as DefaultCode. ClearRack must run first so that every position not listed in
// DefaultRack reads module.X.X. The listed modules start with empty names and number 0.
TkVOR600Modules::TkVOR600Modules() : FVersion(Rack600::CodeLength, QString::fromLatin1(Rack600::DefaultCode))
{
    ClearRack();
    for (const DefaultPosition& position : DefaultRack) {
        // Every slot in DefaultRack passes IsSlot, so config is not null here.
        TkVOR600ModuleConfig* config = Position(position.slot);
        config->ID = QString::fromLatin1(position.id);
        config->addr = position.addr;
    }
}

TkVOR600ModuleConfig* TkVOR600Modules::Position(int aSlot)
{
    if (!Rack600::IsSlot(aSlot))
        return nullptr;
    // Slot 205 maps to subrack index 1 and position index 4. IsSlot keeps both indices in range.
    return &FConfigModules[std::size_t(aSlot / 100 - 1)][std::size_t(aSlot % 100 - 1)];
}

const TkVOR600ModuleConfig* TkVOR600Modules::Position(int aSlot) const
{
    // The non-const overload changes nothing, so the cast only shares its lookup.
    return const_cast<TkVOR600Modules*>(this)->Position(aSlot);
}

void TkVOR600Modules::ClearRack()
{
    for (auto& subrack : FConfigModules)
        for (TkVOR600ModuleConfig& config : subrack)
            config = TkVOR600ModuleConfig{QString::fromLatin1(Rack600::EmptyModule), QString(), -1, 0};
}

QString TkVOR600Modules::kVORFamily() const
{
    return QStringLiteral("kVOR600");
}

int TkVOR600Modules::StyleVersion() const
{
    return int(FSubrackVersion);
}

void TkVOR600Modules::SetStyleVersion(int aValue)
{
    // Any other value is ignored and the present version stays.
    if (aValue == int(TkVOR600Subrack::rack2) || aValue == int(TkVOR600Subrack::rack3))
        FSubrackVersion = TkVOR600Subrack(aValue);
}

int TkVOR600Modules::SlotCount() const
{
    return Rack600::SlotCount;
}

bool TkVOR600Modules::StyleVersions(TStrings& aStrings) const
{
    aStrings.Clear();
    aStrings.Add(Msg600::StyleVersionCaption(2), int(TkVOR600Subrack::rack2));
    aStrings.Add(Msg600::StyleVersionCaption(3), int(TkVOR600Subrack::rack3));
    return true;
}

// 101 ... 121, 201 ... 221, 301 ... 321; after 321 the walk ends at 401.
bool TkVOR600Modules::GetNextSlot(int& aSlot) const
{
    // Any start of 100 or less, including 0 or a negative number, begins the walk at 101.
    if (aSlot <= 100) {
        aSlot = 101;
        return true;
    }
    ++aSlot;
    // From 120 the walk goes to 121, since 21 is within PositionCount. From 121 it reaches 122,
    // which fails the check.
    if (aSlot % 100 <= Rack600::PositionCount)
        return true;
    // 122 becomes 201 and 222 becomes 301. 322 becomes 401, which ends the walk.
    aSlot = aSlot / 100 * 100 + 101;
    return aSlot < 322;
}

int TkVOR600Modules::GetSlotOf(const QString& aID) const
{
    const int slot = TkVORModules::GetSlotOf(aID);
    // The base class finds the number; a number outside the three subracks raises EkVORError.
    if (!Rack600::IsSlot(slot))
        throw EkVORError(FormatMsg(Msg::InvalidSlotID(), {aID}));
    return slot;
}

QString TkVOR600Modules::GetModuleID(int aSlot)
{
    const TkVOR600ModuleConfig* config = Position(aSlot);
    // A number that is no slot and a position with an empty ID both read as module.X.X.
    return config && !config->ID.isEmpty() ? config->ID : QString::fromLatin1(Rack600::EmptyModule);
}

QString TkVOR600Modules::GetModuleType(int aSlot)
{
    return Ids::DecomposeModuleID(GetModuleID(aSlot)).code;
}

void TkVOR600Modules::SetModuleID(int aSlot, const QString& aID)
{
    // A new ID also resets the name, address and number, so the new module keeps nothing of the
    // previous one.
    if (TkVOR600ModuleConfig* config = Position(aSlot))
        *config = TkVOR600ModuleConfig{aID, QString(), -1, 0};
}

QString TkVOR600Modules::EmptyModuleID(const QString& /*aFamily*/) const
{
    return QString::fromLatin1(Rack600::EmptyModule);
}

TkVOR600ModuleConfig TkVOR600Modules::ConfigModule(int aSlot) const
{
    const TkVOR600ModuleConfig* config = Position(aSlot);
    // A number that is no slot reads as an empty position and does not fail.
    if (!config)
        return TkVOR600ModuleConfig{QString::fromLatin1(Rack600::EmptyModule), QString(), -1, 0};
    return *config;
}

QString TkVOR600Modules::ModuleName(int aSlot) const
{
    const TkVOR600ModuleConfig* config = Position(aSlot);
    return config ? config->name : QString();
}

void TkVOR600Modules::SetModuleName(int aSlot, const QString& aName)
{
    TkVOR600ModuleConfig* config = Position(aSlot);
    if (!config)
        return;
    config->name = aName;
    // Only a module still without a number takes one. "AJ3" sets 3, and a later rename to "AJ5"
    // keeps 3. A first name without digits leaves 0, so the next name may set it.
    if (config->number == 0)
        config->number = ModuleNumberOf(aName);
}

int TkVOR600Modules::ModuleNumber(int aSlot) const
{
    const TkVOR600ModuleConfig* config = Position(aSlot);
    return config ? config->number : 0;
}

int TkVOR600Modules::ModuleAddr(int aSlot) const
{
    const TkVOR600ModuleConfig* config = Position(aSlot);
    return config ? config->addr : 0;
}

void TkVOR600Modules::SetModuleAddr(int aSlot, int aAddr)
{
    if (TkVOR600ModuleConfig* config = Position(aSlot))
        config->addr = aAddr;
}

int TkVOR600Modules::CountModules(const QString& aText) const
{
    return CountModules(QStringList{aText});
}

// A slot counts once per text it contains: {"QTO", "QT"} on "module.IO.QTO-40" counts 2.
int TkVOR600Modules::CountModules(const QStringList& aTexts) const
{
    int count = 0;
    for (const auto& subrack : FConfigModules)
        for (const TkVOR600ModuleConfig& config : subrack)
            for (const QString& text : aTexts)
                if (config.ID.contains(text))
                    ++count;
    return count;
}

bool TkVOR600Modules::ModulePresent(const QString& aText, int aNumber) const
{
    for (const auto& subrack : FConfigModules)
        for (const TkVOR600ModuleConfig& config : subrack)
            if (config.ID.contains(aText) && (aNumber <= 0 || config.number == aNumber))
                return true;
    return false;
}

bool TkVOR600Modules::SlotShown(int aSlot) const
{
    // The third subrack is shown only in the rack3 version. With rack2, slot 305 is not shown.
    return Rack600::IsSlot(aSlot) && (aSlot / 100 < Rack600::SubrackCount || FSubrackVersion == TkVOR600Subrack::rack3);
}

int TkVOR600Modules::CoveringSlotOf(int aSlot, int aIgnoredSlot) const
{
    // A two-position figure at position p spreads over position p - 1 beside it.
    const int wide = aSlot + 1;
    // For example, slot 205 is covered when 206 holds a two-position module. Position 21 has no
    // 22, so it is never covered. An ignored slot, the source of a move, counts as empty.
    if (!Rack600::IsSlot(aSlot) || !Rack600::IsSlot(wide) || wide == aIgnoredSlot)
        return 0;
    return ModuleWidthOf(ConfigModule(wide).ID) > 1 ? wide : 0;
}

bool TkVOR600Modules::SlotCovered(int aSlot) const
{
    return CoveringSlotOf(aSlot) != 0;
}

QString TkVOR600Modules::ModuleFitRefusal(int aSlot, const QString& aModuleID, int aIgnoredSlot) const
{
    // An empty module fits anywhere, even in a covered position.
    if (aModuleID.contains(QLatin1StringView(".X.X")))
        return {};
    if (const int covering = CoveringSlotOf(aSlot, aIgnoredSlot))
        return FormatMsg(Msg600::PositionCovered(), {aSlot, covering});
    // A single-position module needs only an uncovered position.
    if (ModuleWidthOf(aModuleID) < 2)
        return {};
    const int beside = aSlot - 1;
    // Position 1 has no position 0 beside it, so a wide module cannot start there.
    if (!Rack600::IsSlot(beside))
        return FormatMsg(Msg600::ModuleDoesNotFit(), {aModuleID, aSlot});
    // The position beside must be empty, unless it is the slot being vacated.
    if (beside != aIgnoredSlot && !ConfigModule(beside).ID.contains(QLatin1StringView(".X.X")))
        return FormatMsg(Msg600::ModuleWouldCover(), {aModuleID, aSlot, beside});
    return {};
}

void TkVOR600Modules::DropUnreachableModules(QStringList* aMessages)
{
    // aMessages may be null; then modules are dropped without any message.
    const auto drop = [this, aMessages](int aSlot, const QString& aMessage) {
        if (aMessages)
            aMessages->append(aMessage);
        SetModuleID(aSlot, QString::fromLatin1(Rack600::EmptyModule));
    };
    // From the last position down, so that a module dropped as covered uncovers the one beside it.
    for (int subrack = Rack600::SubrackCount; subrack >= 1; --subrack) {
        for (int position = Rack600::PositionCount; position >= 1; --position) {
            const int slot = subrack * 100 + position;
            const QString id = ConfigModule(slot).ID;
            if (id.contains(QLatin1StringView(".X.X")))
                continue;
            // The hidden check comes first, so a module in the hidden third subrack is reported as
            // hidden, never as covered.
            if (!SlotShown(slot))
                drop(slot, FormatMsg(Msg600::HiddenModuleDropped(), {id, slot}));
            else if (const int covering = CoveringSlotOf(slot))
                drop(slot, FormatMsg(Msg600::CoveredModuleDropped(), {id, slot, covering}));
        }
    }
}

QList<int> TkVOR600Modules::OccupiedSlotsHiddenBy(int aStyleVersion)
{
    QList<int> hidden;
    // In the rack3 version every slot is shown, so the list is empty.
    if (aStyleVersion == int(TkVOR600Subrack::rack3))
        return hidden;
    int slot = 0;
    while (GetNextSlot(slot))
        if (slot / 100 == Rack600::SubrackCount && !ConfigModule(slot).ID.contains(QLatin1StringView(".X.X")))
            hidden.append(slot);
    return hidden;
}

TkVOR600ModuleName TkVOR600Modules::SplitModuleName(const QString& aName)
{
    // The pattern is compiled once and finds the first run of one or two digits. "AJ123" gives AJ
    // and 12; "X1Y2" gives X and 1.
    static const QRegularExpression digits(QStringLiteral("(\\d{1,2})"));
    const QRegularExpressionMatch match = digits.match(aName);
    // A name without digits is all prefix, with number 0.
    if (!match.hasMatch())
        return {aName, 0};
    return {aName.left(match.capturedStart(1)), match.captured(1).toInt()};
}

QString TkVOR600Modules::AddressText(int aAddr)
{
    if (aAddr < 0)
        return QStringLiteral("FFFF");
    // 5 gives "0101". 20 gives "10100", because rightJustified pads but does not cut.
    return QString::number(aAddr, 2).rightJustified(4, u'0');
}
