#pragma once

#include "families/kVOR300/kVOR300Layout.h"
#include "model/VersionBuffer.h"
#include "model/kVORModules.h"


// The kVOR300 device: slot 1 holds the analog-input module (group IA), slot 2 the binary I/O
// module (group IO). The I/O module's code selects the analog module too, so slot 1 is never
// chosen on its own and is placed anew whenever slot 2 changes.
class TkVOR300Modules : public TkVORModules {
public:
    TkVOR300Modules();

    // Class-level operations of the family; the code has one style, aStyleVersion is left alone.
    static bool ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion);
    static QString ReconstructVersion(const QString& aValue);
    static QString ModuleTypeSV1(const QString& aVersion, int aSlot);

    QString kVORFamily() const override;
    QString Version() const override;
    void SetVersion(const QString& aValue) override;
    void RestoreVersion(const QString& aValue) override { FVersion.Assign(aValue); }
    int SlotCount() const override;

    void SetModuleID(int aSlot, const QString& aID) override;
    void SetValueOf(const QString& aID, const QString& aValue) override;
    QString GetModulePromptOf(const QString& aID) const override;
    QStringList CatalogueModuleIDs() const override;
    bool StyleVersions(TStrings& aStrings) const override;
    void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) override;
    void GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt) override;
    void GetValuesHintOf(const QString& aID, QString& aPrompt) override;
    bool CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled) override;
    bool CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled) override;

    // Slot 1 follows slot 2, on the live drawing and on the XML copy alike.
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
    // The value field of aID, or raises the value-ID error.
    Layout300::Field ValueFieldOf(const QString& aID) const;
    // The analog module's code, "A" or "D".
    QString AnalogCode() const;

    TVersionBuffer FVersion;
};
