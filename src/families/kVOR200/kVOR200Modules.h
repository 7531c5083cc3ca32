#pragma once

#include "families/kVOR200/kVOR200Layout.h"
#include "model/VersionBuffer.h"
#include "model/kVORModules.h"

#include <optional>

using TkVOR200StyleVersion = Layout200::Style;

// The kVOR200 device: an analog-input module in slot 1 and a binary I/O module in slot 2 that
// follows from the code, with a version code in one of two styles.
class TkVOR200Modules : public TkVORModules {
public:
    explicit TkVOR200Modules(TkVOR200StyleVersion aStyleVersion = Layout200::sv2);

    // Class-level operations of the family.
    static bool ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion);
    static QString ReconstructVersion(const QString& aValue);
    static QString ModuleTypeSV2(const QString& aVersion, int aSlot);
    static QString ModuleTypeSV1(const QString& aVersion, int aSlot);

    QString kVORFamily() const override;
    QString Version() const override;
    void SetVersion(const QString& aValue) override;
    void RestoreVersion(const QString& aValue) override { FVersion.Assign(aValue); }
    int StyleVersion() const override;
    void SetStyleVersion(int aValue) override;
    int SlotCount() const override;
    QString SVGVersionName() const override;

    void SetModuleID(int aSlot, const QString& aID) override;
    void SetValueOf(const QString& aID, const QString& aValue) override;
    QString GetModulePromptOf(const QString& aID) const override;
    QStringList CatalogueModuleIDs() const override;
    bool SameInstance(const QString& aFamily, int aStyleVersion) const override;
    bool StyleVersions(TStrings& aStrings) const override;
    void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) override;
    void GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt) override;
    void GetValuesHintOf(const QString& aID, QString& aPrompt) override;
    bool CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled) override;
    bool CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled) override;
    void SelectModuleAssocToValue(const QString& aValueID, const TInsertModuleIn& aInsertModuleIn) override;

    // A new analog module adjusts the channel codes and the I/O version, and slot 2 follows.
    void SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType) override;
    void SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType) override;

    // Live data of a host: names, states and measured values drawn into the plate.
    using TkVORModules::ChangeStyleIO;
    void ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO) override;
    void SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO) override;
    void SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue) override;
    void GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                            const TGetNameIO& aGetNameIO, TActionInputOutput aAction) override;
    void GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                             const TGetNameIO& aGetNameIO, TActionInputOutput aAction) override;

protected:
    void CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO) override;
    int GetSlotOf(const QString& aID) const override;
    QString GetModuleID(int aSlot) override;
    QString GetModuleType(int aSlot) override;
    QString GetValueOf(const QString& aID) const override;
    QString GetVersionOf(const QString& aID) const override;

private:
    // The faults of a code whose fields are each allowed but whose channels or I/O version the
    // analog module cannot have, as messages; validation reports them all, the description
    // refuses the code with the first.
    static QStringList CombinationFaults(const TVersionBuffer& aCode, TkVOR200StyleVersion aStyle);
    // The value field of aID in the current style, or raises the value-ID error.
    Layout200::Field ValueFieldOf(const QString& aID) const;
    // Sets the channel codes and the I/O version that the analog module aModuleType allows.
    void AdjustToAnalogModule(const QString& aModuleType);
    // The analog line of the description, or raises when the code cannot be phrased.
    QString AnalogLine() const;
    QString IOLine() const;
    QString SupplyLine() const;

    TkVOR200StyleVersion FStyleVersion;
    TVersionBuffer FVersion;
};
