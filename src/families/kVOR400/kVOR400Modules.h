#pragma once

#include "families/kVOR400/kVOR400Layout.h"
#include "model/VersionBuffer.h"
#include "model/kVORModules.h"

#include <QMap>
#include <optional>

// I/O numbering styles of the kVOR400 family: "[I/O][slot][number]" and "[We/Wy][numer]".
enum class TStyleInputOutput : int { stIO = 0, stWeWy = 1 };

using TkVOR400StyleVersion = Layout400::Style;

// The kVOR400 device: seven slots (IA, CPU, four I/O modules, power supply), a version code
// in one of two styles, and the numbering of its inputs and outputs.
class TkVOR400Modules : public TkVORModules {
public:
    explicit TkVOR400Modules(TkVOR400StyleVersion aStyleVersion = Layout400::sv2);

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

    // A K module in aSlot whose left neighbour is taken (or is the supply): drawn in its own slot
    // with its second strip left out and a conflict mark.
    bool KModuleCrowded(int aSlot);
    void SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType) override;
    void SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType) override;
    void SelectModuleAssocToValue(const QString& aValueID, const TInsertModuleIn& aInsertModuleIn) override;
    bool HasStartNumbers(int aSlot) override;
    void ForgetKeptTexts() override { FParkedTexts.clear(); }

    // I/O numbering styles and start numbers.
    int StyleIO() const override;
    void SetStyleIO(int aValue) override;
    void StyleInputOutputs(TStrings* aStrings) const override;
    void SetStartIndexI(int aSlot, int aValue) override;
    void SetStartIndexO(int aSlot, int aValue) override;
    QString StartIndexIAsCommaText() const override;
    void SetStartIndexIAsCommaText(const QString& aValue) override;
    QString StartIndexOAsCommaText() const override;
    void SetStartIndexOAsCommaText(const QString& aValue) override;
    void ChangeStyleIO(int aStyleIO, const QList<int>& aStartIndexI, const QList<int>& aStartIndexO) override;
    QString DefaultTextOf(const QString& aID, int aSlot, const QString& aText) override;

    // Live data of a host: names, states and measured values drawn into the plate.
    using TkVORModules::ChangeStyleIO;
    void ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO) override;
    void SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO) override;
    void SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue) override;

    void GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                            const TGetNameIO& aGetNameIO, TActionInputOutput aAction) override;
    void GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                             const TGetNameIO& aGetNameIO, TActionInputOutput aAction) override;

    // The host channel (class and 0-based index) of a text or state mark, when it has one.
    struct HostChannel {
        TClassInputOutput ioClass;
        int index;
        bool operator==(const HostChannel&) const = default;
    };
    std::optional<HostChannel> TextChannelOf(const QString& aID) const;
    std::optional<HostChannel> StateChannelOf(const QString& aID) const;

protected:
    void CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO) override;
    int GetSlotOf(const QString& aID) const override;
    QString GetModuleID(int aSlot) override;
    QString GetModuleType(int aSlot) override;
    QString GetValueOf(const QString& aID) const override;
    QString GetVersionOf(const QString& aID) const override;
    QString GetStyleIODesc(int aStyle) const override;
    int GetStyleIOAsString(const QString& aStyleDesc) const override;
    int GetStartIndexI(int aSlot) const override;
    int GetStartIndexO(int aSlot) const override;

protected:
    void AddKeptTextChanges(TStrings* aValues) const override;
    void KeepTextChange(const QString& aID, const QString& aText) override;

private:
    // Moves the typed texts of a crowded K module's second strip aside, or back once it has room.
    void ParkSecondStrip(SvgDocument& aSVGRoot, int aSlot);
    void UnparkSecondStrip(SvgDocument& aSVGRoot, int aSlot);
    void ForgetParked(int aSlot);

    // The message with which the description refuses the IA part of a code of the style, if it does.
    static std::optional<QString> IADescriptionFault(const TVersionBuffer& aCode, TkVOR400StyleVersion aStyle);
    // Whether the code, with aText written at aPos, still has an IA part the description can phrase.
    bool DescribableWith(int aPos, const QString& aText) const;
    // The value field of aID in the current style, or raises the value-ID error.
    Layout400::Field ValueFieldOf(const QString& aID) const;
    void ResetStartIndexes();
    void ImportAnalogNames(SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO);
    void ImportIONames(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO);
    std::optional<HostChannel> ChannelOf(const Ids::TextParts& aParts, const QString& aID, bool aIsNominal) const;
    void Describe(std::optional<HostChannel> aChannel, QString& aTitle, QString& aComment,
                  const TGetNameIO& aGetNameIO, TActionInputOutput aAction) const;

    TkVOR400StyleVersion FStyleVersion;
    TVersionBuffer FVersion;
    TStyleInputOutput FStyleIO = TStyleInputOutput::stIO;
    QList<int> FStartIndexI;
    QList<int> FStartIndexO;
    // Typed texts of the second strips of crowded K modules, by placed id.
    QMap<QString, QString> FParkedTexts;
};
