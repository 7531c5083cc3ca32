#pragma once

#include "model/VersionBuffer.h"
#include "model/kVORModules.h"

#include <QStringList>
#include <array>
#include <optional>

// The rack version, the family's style version: two or three subracks shown. The model always
// keeps all three subracks; the third one is only hidden in the drawing.
enum class TkVOR600Subrack : int { rack2 = 0, rack3 = 1 };

// One position of the rack.
struct TkVOR600ModuleConfig {
    QString ID;     // module ID; empty or module.X.X for an empty position
    QString name;   // module name such as AJ1; empty until the module is first placed
    int addr = -1;  // address within the module's address group; -1 until it has one
    // The module number: it numbers the channel labels and picks a current module's type position
    // in the code. Taken from the first name that carries one and kept when the module is
    // renamed, so a name never changes the code; 0 for a module without one.
    int number = 0;
    bool operator==(const TkVOR600ModuleConfig&) const = default;
};

// Prefix and module number of a module name ("AJ12" -> AJ, 12; "AJ" -> AJ, 0).
struct TkVOR600ModuleName {
    QString prefix;
    int number = 0;
    bool operator==(const TkVOR600ModuleName&) const = default;
};

// View box of the plate template as loaded: left, top, right, bottom.
struct TkVOR600ViewBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

namespace Rack600 {

inline constexpr int SubrackCount = 3;
inline constexpr int PositionCount = 21;
inline constexpr int SlotCount = SubrackCount * PositionCount;
inline constexpr int CodeLength = 33;
inline constexpr const char* DefaultCode = "kVOR600-W-002-02-15XXXXXXXXX-X-22";
inline constexpr const char* EmptyModule = "module.X.X";

// Code positions of the values the user chooses beside the counts derived from the rack.
inline constexpr int QBICountPos = 14;
inline constexpr int ControlVoltagePos = 15;
inline constexpr int CurrentTypeBase = 17; // the type of current module number k stands at k + 17
inline constexpr int LastTypedCurrentModule = 10;
inline constexpr int SupplyConfigPos = 31;
inline constexpr int SupplyVoltagePos = 32;

// A slot number is subrack * 100 + position: 101..121, 201..221, 301..321.
constexpr bool IsSlot(int aSlot)
{
    const int subrack = aSlot / 100;
    const int position = aSlot % 100;
    return aSlot > 0 && subrack >= 1 && subrack <= SubrackCount && position >= 1 && position <= PositionCount;
}

} // namespace Rack600

// The kVOR600 device: a rack of up to three subracks with 21 positions each, any module of the
// catalogue in any position. The model keeps its own table of the rack; most fields of the
// version code are derived from it whenever the drawing is refreshed, the user picks only the
// panel variant, the control voltage, the current-channel types, the IEC61850 variant and the
// supply voltage. Modules carry names (AJ1, YW2 ...) and addresses that number their I/O.
class TkVOR600Modules : public TkVORModules {
public:
    TkVOR600Modules();

    // Class-level operations of the family. aStyleVersion is never written: the rack version
    // is not part of the code.
    static bool ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion);
    static QString ReconstructVersion(const QString& aValue);
    // Prompt and entries of a value field's menu (empty for a field without one).
    static void ValueLinesOf(const QString& aID, TStrings& aValues, QString& aPrompt);
    // The codes of a value field's menu that choose something: every entry's code but X.
    static QStringList ChosenCodesOf(const QString& aID);

    // --- catalogue of the modules the plate template offers
    // Description text of a module, with "%s" for the detail; empty for an ID outside the catalogue.
    static QString ModuleDescriptionOf(const QString& aID);
    // Positions the module's figure covers (1 or 2); 1 for an ID outside the catalogue.
    static int ModuleWidthOf(const QString& aID);
    // The template's default module name (AJ1, AU1 ...); empty for modules without a name.
    static QString DefaultModuleNameOf(const QString& aID);

    // --- names and addresses
    // Split of a name at its first group of one or two digits.
    static TkVOR600ModuleName SplitModuleName(const QString& aName);
    static int ModuleNumberOf(const QString& aName) { return SplitModuleName(aName).number; }
    // The address in binary, at least four digits; FFFF for a negative address.
    static QString AddressText(int aAddr);
    // The number a host addresses one input or output by; 0 when it has none.
    static int GlobalNumberOf(const QString& aGroup, const QString& aCode, const QString& aSignal, int aNumber,
                              int aAddr);

    // --- the rack table
    // The position of a slot; an empty position (ID module.X.X) for a number that is no slot.
    TkVOR600ModuleConfig ConfigModule(int aSlot) const;
    // Name and address of a position; empty and 0 for a number that is no slot. A module without
    // a number takes the number of the name it gets; a new name leaves a module number as it is.
    QString ModuleName(int aSlot) const;
    void SetModuleName(int aSlot, const QString& aName);
    int ModuleNumber(int aSlot) const;
    int ModuleAddr(int aSlot) const;
    void SetModuleAddr(int aSlot, int aAddr);
    // The address a module of aSlot gets when it has none yet, by its address group.
    int AutomaticAddressOf(int aSlot) const;

    // Number of slots whose module ID contains aText (case-sensitive); for a list, a slot counts
    // once for every text its ID contains.
    int CountModules(const QString& aText) const;
    int CountModules(const QStringList& aTexts) const;
    // Some slot's ID contains aText and, when aNumber > 0, its module number is aNumber.
    bool ModulePresent(const QString& aText, int aNumber = 0) const;

    // The plate template's geometry, read by SVGLoadAvailableModules.
    TkVOR600ViewBox ViewBox() const { return FViewBox; }
    double HSubrack() const { return FHSubrack; }

    // --- identity, code and styles
    QString kVORFamily() const override;
    QString Version() const override;
    void SetVersion(const QString& aValue) override;
    void RestoreVersion(const QString& aValue) override { FVersion.Assign(aValue); }
    int StyleVersion() const override;
    void SetStyleVersion(int aValue) override;
    int SlotCount() const override;
    bool StyleVersions(TStrings& aStrings) const override;

    // --- modules and slots
    bool GetNextSlot(int& aSlot) const override;
    void SetModuleID(int aSlot, const QString& aID) override;
    QString EmptyModuleID(const QString& aFamily) const override;
    bool CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled) override;
    QString GetModulePromptOf(const QString& aID) const override;
    QStringList CatalogueModuleIDs() const override;
    void GetModules(TStrings* aValues) override;
    void SetModules(const TStrings* aModulesValues, TStrings* aTextValues, QStringList* aMessages = nullptr) override;

    // --- what the rack allows
    QString ModuleFitRefusal(int aSlot, const QString& aModuleID, int aIgnoredSlot = 0) const override;
    bool SlotShown(int aSlot) const override;
    bool SlotCovered(int aSlot) const override;
    QString AddressTakenBy(int aSlot, int aAddress) const override;
    bool IsRack() const override { return true; }
    bool MoveKeepsTexts() const override { return true; }
    QList<int> OccupiedSlotsHiddenBy(int aStyleVersion) override;

    // --- value fields
    void SetValueOf(const QString& aID, const QString& aValue) override;
    void GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt) override;
    void GetValuesHintOf(const QString& aID, QString& aPrompt) override;
    bool CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled) override;
    void CheckModuleValues(TStrings& aMessages) const override;

    void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) override;

    // --- placed texts: names, addresses, channel labels and global numbers
    QString NormalizeTextID(const QString& aID) const override;
    QString DefaultTextOf(const QString& aID, int aSlot, const QString& aText) override;
    QString CopiedTextOf(const QString& aID, int aSrcSlot, int aDstSlot, const QString& aText) override;
    QString SlotElementID(const QString& aID, int aSlot) const override;

    // --- the plate drawing
    void SVGLoadAvailableModules(const SvgDocument* aSVGRoot, QStringList* aModules) const override;
    void SVGInitStyleVersion(SvgDocument& aSVGRoot, int aStyleVersion) override;
    void XMLInitStyleVersion(IToolsDocument& aDoc) override;
    void SVGSwitchToViewProject(SvgDocument& aSVGRoot, bool aVisible) override;
    void SVGUpdateVersion(SvgDocument& aSVGRoot) override;
    void SVGUpdateVersion(IToolsDocument& aDoc) override;
    void SVGGetAddress(SvgDocument& aSVGRoot, const QString& aID, QString& aPrompt, QString& aName,
                       int& aModuleAddr) override;
    void SVGSetAddress(SvgDocument& aSVGRoot, const QString& aID, const QString& aName, int aModuleAddr) override;

    // --- live data of a host
    using TkVORModules::ChangeStyleIO;
    void ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO) override;
    void SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO) override;
    void SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue) override;
    void GetTextDescription(const QString& aID, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
                            TActionInputOutput aAction) override;
    void GetStateDescription(const QString& aID, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
                             TActionInputOutput aAction) override;

protected:
    void CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO) override;
    int GetSlotOf(const QString& aID) const override;
    QString GetModuleID(int aSlot) override;
    QString GetModuleType(int aSlot) override;
    QString GetValueOf(const QString& aID) const override;
    QString GetVersionOf(const QString& aID) const override;

private:
    TkVOR600ModuleConfig* Position(int aSlot);
    const TkVOR600ModuleConfig* Position(int aSlot) const;
    void ClearRack();

    // The code position of a value field identifier, or raises the value-ID error.
    int ValuePositionOf(const QString& aID) const;

    // The derivation of the version code shared by the live and the XML drawing.
    void DeriveVersion(const std::function<QString(const QString&)>& aReadText,
                       const std::function<void(const QString&, const QString&)>& aWriteRating);
    // The plate's view box for the rack version: "left,top,width,height".
    QString ShownViewBox() const;
    // Rating of the module in aSlot by its module number; empty when it has none.
    QString RatingOf(int aSlot) const;

    // Places the slot's texts again for its present name and address, keeping typed texts.
    void RenewPlacedTexts(SvgDocument& aSVGRoot, int aSlot);
    // The name the module of aSlot gets for a proposed name: neither the name nor, for a numbered
    // name, its module number is taken by another module of the same name prefix.
    QString UniqueNameFor(int aSlot, const QString& aName) const;
    int SmallestFreeAddress(int aSlot, const QStringList& aMembers, int aFrom) const;
    // The codes whose modules share one numbering of addresses with the module of aSlot; empty
    // for a module without an address.
    QStringList AddressGroupOf(int aSlot) const;
    // The slot whose two-position figure covers aSlot, the module in aIgnoredSlot counted as
    // gone; 0 when none does.
    int CoveringSlotOf(int aSlot, int aIgnoredSlot = 0) const;
    // Empties the positions a stored rack holds that the drawing cannot show, saying which.
    void DropUnreachableModules(QStringList* aMessages);

    // The host channel class of a text or state mark's parts, when it has one.
    static std::optional<TClassInputOutput> HostClassOf(const Ids::TextParts& aParts);
    void Describe(const Ids::TextParts& aParts, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
                  TActionInputOutput aAction) const;

    TkVOR600Subrack FSubrackVersion = TkVOR600Subrack::rack2;
    TVersionBuffer FVersion;
    std::array<std::array<TkVOR600ModuleConfig, Rack600::PositionCount>, Rack600::SubrackCount> FConfigModules;
    // Read from the plate as its available modules are listed, an operation that is const for
    // every family; only the geometry of the loaded template is cached here.
    mutable TkVOR600ViewBox FViewBox;
    mutable double FHSubrack = 0;
};
