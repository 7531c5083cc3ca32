#pragma once

#include "model/VersionBuffer.h"
#include "model/kVORModules.h"

// Positions and code sets of the kVOR100 version code "kVOR100-S-I5-220".
namespace Layout100 {

inline constexpr int Capacity = 16;
inline constexpr int IOPos = 8;      // one character
inline constexpr int IAPos = 10;     // two characters
inline constexpr int SupplyPos = 13; // three characters
inline constexpr int SupplyWidth = 3;

inline constexpr int IASlot = 1;
inline constexpr int IOSlot = 2;

QString DefaultCode();
const QStringList& IOCodes();     // 4, A, S, V
const QStringList& IACodes();     // I1, I5, IS, U1, U2, Io
const QStringList& SupplyCodes(); // 012 ... 220

// The special version: I/O code V always pairs with the analog code "Io" (letter case binding).
inline const QString SpecialModule = QStringLiteral("V-Io");
inline const QString SpecialAnalog = QStringLiteral("Io");
bool IsSpecialIO(QChar aCode);

} // namespace Layout100

// The kVOR100 device: slot 1 holds the analog-input module, slot 2 the binary I/O module, both
// named directly by the version code. The special version (I/O code V) binds the two slots.
class TkVOR100Modules : public TkVORModules {
public:
    TkVOR100Modules();

    // Class-level operations of the family; aStyleVersion is left alone (one code style).
    static bool ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion);
    static QString ReconstructVersion(const QString& aValue);

    QString kVORFamily() const override;
    QString Version() const override;
    void SetVersion(const QString& aValue) override;
    void RestoreVersion(const QString& aValue) override { FVersion.Assign(aValue); }
    int SlotCount() const override;

    void SetModuleID(int aSlot, const QString& aID) override;
    void SetValueOf(const QString& aID, const QString& aValue) override;
    bool CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled) override;
    QString GetModulePromptOf(const QString& aID) const override;
    QStringList CatalogueModuleIDs() const override;
    bool StyleVersions(TStrings& aStrings) const override;
    void GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt) override;
    void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) override;

    // The other slot follows a change of either slot: the special version spans both.
    void SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType) override;
    void SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType) override;

    // Nominal values of slot 1 named by a host.
    using TkVORModules::ChangeStyleIO;
    void ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO) override;

    // The catalogue's description of a module ID, empty for a code the catalogue lacks.
    static QString ModuleDescriptionOf(const QString& aID);

protected:
    int GetSlotOf(const QString& aID) const override;
    QString GetModuleID(int aSlot) override;
    QString GetModuleType(int aSlot) override;
    QString GetValueOf(const QString& aID) const override;
    QString GetVersionOf(const QString& aID) const override;

private:
    // The combinations of the two modules the device cannot have, as messages; validation
    // reports them all, the description refuses the code with the first.
    static QStringList CombinationFaults(const TVersionBuffer& aCode);
    bool IsSpecialVersion() const;
    // Raises the value-ID error unless aID names the supply field.
    void CheckValueID(const QString& aID) const;
    // The slot whose module depends on aSlot's, or 0.
    static int OtherSlot(int aSlot);

    TVersionBuffer FVersion;
};
