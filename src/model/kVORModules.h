#pragma once

#include "model/IOTypes.h"
#include "model/Identifiers.h"
#include "model/Strings.h"

#include "SvgDocument.h"

class IToolsDocument;
class TToolsNode;

#include <QList>
#include <QString>

#include <optional>
#include <QStringList>

using kvor::svg::SvgDocument;
using kvor::svg::SvgElementPtr;
using kvor::svg::SvgUseElement;

// Called for each element of a container walk.
using TExecuteElement = std::function<void(const SvgElementPtr& aElement)>;

// The model of one device of one family: its version code, title and comment, and every
// answer the editor needs about slots, modules, value fields, prompts and I/O names. The
// module in each slot is always derived from the version code. One concrete class per family
// supplies the grammar and the catalogue; this class holds the shared vocabulary and the
// behaviour every family starts from.
class TkVORModules {
public:
    TkVORModules() = default;
    virtual ~TkVORModules() = default;
    TkVORModules(const TkVORModules&) = delete;
    TkVORModules& operator=(const TkVORModules&) = delete;

    // --- plain properties
    QString Title() const { return FTitle; }
    void SetTitle(const QString& aValue) { FTitle = aValue; }
    QString Comment() const { return FComment; }
    void SetComment(const QString& aValue) { FComment = aValue; }
    bool EditMode() const { return FEditMode; }
    void SetEditMode(bool aValue) { FEditMode = aValue; }

    // --- identity, version code and styles
    virtual QString kVORFamily() const = 0;
    virtual QString Version() const = 0;
    // Runs the family's validator first; an invalid code is ignored and the model keeps its code.
    virtual void SetVersion(const QString& aValue) = 0;
    // Takes back a code this model held before, valid or not, so that undo restores it exactly.
    virtual void RestoreVersion(const QString& aValue) { SetVersion(aValue); }
    virtual int StyleVersion() const { return 0; }
    virtual void SetStyleVersion(int /*aValue*/) {}
    virtual int StyleIO() const { return 0; }
    virtual void SetStyleIO(int /*aValue*/) {}
    virtual int SlotCount() const = 0;
    virtual QString StartIndexIAsCommaText() const { return {}; }
    virtual void SetStartIndexIAsCommaText(const QString& /*aValue*/) {}
    virtual QString StartIndexOAsCommaText() const { return {}; }
    virtual void SetStartIndexOAsCommaText(const QString& /*aValue*/) {}

    // Resource names of the family's templates (looked up without regard to case).
    virtual QString SVGConnectorsName() const;
    virtual QString SVGVersionName() const;
    virtual QString SVGLedName() const;

    // --- indexed properties
    int SlotOf(const QString& aID) const { return GetSlotOf(aID); }
    int StartIndexI(int aSlot) const { return GetStartIndexI(aSlot); }
    virtual void SetStartIndexI(int /*aSlot*/, int /*aValue*/) {}
    int StartIndexO(int aSlot) const { return GetStartIndexO(aSlot); }
    virtual void SetStartIndexO(int /*aSlot*/, int /*aValue*/) {}
    // Reading a module ID may normalise the code (a family can repair a field it reads).
    QString ModuleID(int aSlot) { return GetModuleID(aSlot); }
    virtual void SetModuleID(int aSlot, const QString& aID) = 0;
    QString ModuleType(int aSlot) { return GetModuleType(aSlot); }
    QString ValueOf(const QString& aID) const { return GetValueOf(aID); }
    virtual void SetValueOf(const QString& aID, const QString& aValue) = 0;
    QString VersionOf(const QString& aID) const { return GetVersionOf(aID); }
    QString StyleIODesc(int aStyle) const { return GetStyleIODesc(aStyle); }
    int StyleIOAsString(const QString& aStyleDesc) const { return GetStyleIOAsString(aStyleDesc); }

    // --- identifiers
    static void DecomposeModuleID(const QString& aID, QString& aFamily, QString& aType);
    static void DecomposeValueID(const QString& aID, QString& aName, int& aPos);
    static void DecomposeTextID(const QString& aID, QString& aGroup, QString& aCode, QString& aSignal,
                                int& aNumber, int& aIndex);
    static void DecomposeStateID(const QString& aID, QString& aGroup, QString& aCode, QString& aSignal,
                                 int& aNumber, int& aIndex);

    // Hooks of the drawing composition: how a placed text is named and copied.
    virtual QString NormalizeTextID(const QString& aID) const;
    virtual QString LedFragmentOf(int aState) const;
    virtual QString DefaultTextOf(const QString& aID, int aSlot, const QString& aText);
    virtual QString CopiedTextOf(const QString& aID, int aSrcSlot, int aDstSlot, const QString& aText);
    virtual QString SlotElementID(const QString& aID, int aSlot) const;

    // --- modules and slots
    // Walks the slots: start with 0 and repeat while the call returns true.
    virtual bool GetNextSlot(int& aSlot) const;
    virtual bool CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled);
    virtual QString EmptyModuleID(const QString& aFamily) const;
    virtual QString GetModulePromptOf(const QString& aID) const = 0;
    // The module IDs the family offers, in catalogue order.
    virtual QStringList CatalogueModuleIDs() const = 0;
    virtual void GetModules(TStrings* aValues);
    // Takes a stored module list over; what cannot be placed as stored is left out and said in
    // aMessages when given.
    virtual void SetModules(const TStrings* aModulesValues, TStrings* aTextValues, QStringList* aMessages = nullptr);

    // --- what the family allows: the drawing actions ask these before a step is taken
    // Why aModuleID cannot sit in aSlot, the module in aIgnoredSlot counted as gone (it is the
    // one being moved); empty when it can.
    virtual QString ModuleFitRefusal(int /*aSlot*/, const QString& /*aModuleID*/, int /*aIgnoredSlot*/ = 0) const { return {}; }
    // The plate shows the slot in the present style version.
    virtual bool SlotShown(int /*aSlot*/) const { return true; }
    // Another module's figure covers this slot: nothing can be chosen for it.
    virtual bool SlotCovered(int /*aSlot*/) const { return false; }
    // The module that already uses aAddress where the module of aSlot would take it; empty when none.
    virtual QString AddressTakenBy(int /*aSlot*/, int /*aAddress*/) const { return {}; }
    // The slot's inputs and outputs have start numbers of their own.
    virtual bool HasStartNumbers(int /*aSlot*/) { return false; }
    // A rack of subracks whose modules carry names and addresses of their own.
    virtual bool IsRack() const { return false; }
    // A moved module takes its name, address and texts along (a rack) instead of being placed fresh.
    virtual bool MoveKeepsTexts() const { return false; }
    // Forgets the typed texts kept aside for a strip the plate does not show (see KeepTextChange);
    // called before the plate is placed anew from a stored drawing.
    virtual void ForgetKeptTexts() {}
    // The occupied slots that the style version aStyleVersion would no longer show.
    virtual QList<int> OccupiedSlotsHiddenBy(int /*aStyleVersion*/) { return {}; }

    // --- styles
    virtual bool SameInstance(const QString& aFamily, int aStyleVersion) const;
    virtual bool StyleVersions(TStrings& aStrings) const;
    virtual void StyleInputOutputs(TStrings* aStrings) const;
    // Element k of an array belongs to slot k + 1; elements beyond SlotCount are ignored.
    virtual void ChangeStyleIO(int aStyleIO, const QList<int>& aStartIndexI, const QList<int>& aStartIndexO);

    // --- value fields
    virtual void GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt) = 0;
    virtual void GetValuesHintOf(const QString& aID, QString& aPrompt);
    virtual bool CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled);
    virtual void SelectModuleAssocToValue(const QString& aValueID, const TInsertModuleIn& aInsertModuleIn);
    // Adds a warning (MsgKind) for every value that a module of the model needs and that is not
    // chosen yet, where the code alone cannot tell (the family's validation warns of what it can
    // read from the code). Base: nothing to add.
    virtual void CheckModuleValues(TStrings& /*aMessages*/) const {}

    // Replaces aValues with the prose description of the configuration, one paragraph a line,
    // in the mark-up of the PDF composer ("<sub>", "</sub>", "<br>", "<tab>").
    virtual void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) = 0;

    // --- descriptions for a host; aGetNameIO must be assigned
    virtual void GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                    const TGetNameIO& aGetNameIO, TActionInputOutput aAction);
    virtual void GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                     const TGetNameIO& aGetNameIO, TActionInputOutput aAction);

    // --- composition of the plate drawing from the family's templates
    // Clears the document and loads the template resource (name compared without regard to case).
    static void SVGLoadResConnectors(SvgDocument& aSVGRoot, const QString& aResName);
    // The module IDs whose figures the template holds, in document order.
    virtual void SVGLoadAvailableModules(const SvgDocument* aSVGRoot, QStringList* aModules) const;
    virtual void SVGInitStyleVersion(SvgDocument& aSVGRoot, int aStyleVersion);
    void SVGInsertCurrentModule(SvgDocument& aSVGRoot, int aSlot);
    void SVGInsertCurrentModules(SvgDocument& aSVGRoot);
    void SVGInsertModuleText(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType);
    void SVGInsertModuleState(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType);
    void SVGCopyModuleText(SvgDocument& aSVGRoot, int aSrcSlot, int aDstSlot);
    void SVGUpdateModuleText(SvgDocument& aSVGRoot, int aSlot);
    void SVGUpdateModulesText(SvgDocument& aSVGRoot);
    // Re-places the modules of slots that depend on the module of aSlot.
    virtual void SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType);
    void SVGValidateCurrentModules(SvgDocument& aSVGRoot);
    virtual void SVGUpdateVersion(SvgDocument& aSVGRoot);
    static void SVGGetText(const SvgDocument& aSVGRoot, const QString& aID, QString& aValue);
    static void SVGSetText(SvgDocument& aSVGRoot, const QString& aID, const QString& aValue);
    void SVGSetDefaultText(SvgDocument& aSVGRoot, const QString& aID);
    // The text SVGSetDefaultText would give the element; none for an element without a default.
    std::optional<QString> SVGDefaultTextOf(SvgDocument& aSVGRoot, const QString& aID);
    // Appends "placed id=text" for every text the user changed; the list is not cleared.
    void SVGGetTextChanges(const SvgDocument& aSVGRoot, TStrings* aValues);
    void SVGSetTextChanges(SvgDocument& aSVGRoot, const TStrings* aValues);
    static void SVGSetHRef(SvgUseElement& aSVGUse, const QString& aFragment);
    // Pre-order walks below a container; the children of each element are taken before it is walked.
    static void SVGForElementInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute);
    static void SVGForTextInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute);
    static void SVGForUseInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute);
    virtual void SVGGetAddress(SvgDocument& aSVGRoot, const QString& aID, QString& aPrompt, QString& aName,
                               int& aModuleAddr);
    virtual void SVGSetAddress(SvgDocument& aSVGRoot, const QString& aID, const QString& aName, int aModuleAddr);
    void SVGSwitchToViewFigure(SvgDocument& aSVGRoot);
    void SVGSwitchToViewState(SvgDocument& aSVGRoot);
    void SVGSwitchToViewBoth(SvgDocument& aSVGRoot);
    virtual void SVGSwitchToViewProject(SvgDocument& aSVGRoot, bool aVisible);
    virtual void SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO);
    virtual void SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue);
    void SVGCheckCompatibility(SvgDocument& aSVGRoot, const TCheckIO& aCheckIO);
    // --- the same drawing composed on an XML copy of the connectors template, for SVG files
    virtual void XMLInitStyleVersion(IToolsDocument& aDoc);
    void XMLInsertCurrentModule(IToolsDocument& aDoc, int aSlot);
    void XMLInsertCurrentModules(IToolsDocument& aDoc);
    void XMLInsertModuleText(IToolsDocument& aDoc, int aSlot, const QString& aModuleType);
    // Every "text" element below the node, depth first; text elements are not entered.
    static void XMLForTextInContainer(IToolsDocument& aDoc, TToolsNode aSVGContainer,
                                      const std::function<void(TToolsNode)>& aExecute);
    void XMLSetTextChanges(IToolsDocument& aDoc, const TStrings* aValues);
    // Removes every element whose id contains ".state", with its subtree.
    static void XMLReduce(IToolsDocument& aDoc);
    // The labels of a template loaded as XML in the language in use, as SVGLoadResConnectors
    // gives them to the live drawing.
    static void XMLTranslateLabels(IToolsDocument& aDoc);
    virtual void SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType);
    void SVGValidateCurrentModules(IToolsDocument& aDoc);
    virtual void SVGUpdateVersion(IToolsDocument& aDoc);
    static void SVGGetText(const IToolsDocument& aDoc, const QString& aID, QString& aValue);
    static void SVGSetText(IToolsDocument& aDoc, const QString& aID, const QString& aValue);

    // Imports names that a host reports into the placed texts.
    virtual void ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO);

protected:
    // Calls aApply with the id and text of every "id=text" line, in list order.
    static void ForEachTextChange(const TStrings* aValues,
                                  const std::function<void(const QString&, const QString&)>& aApply);
    // The id a slot's copy of a module's text group carries once placed.
    static QString PlacedTextGroupID(int aSlot, const QString& aModuleType);
    // Appends "id=text" for every changed text below the container.
    static void CollectTextChanges(const SvgElementPtr& aContainer, TStrings* aValues);
    // Typed texts the plate does not show at present but keeps for later (a module's strip that
    // has no room now): added to the changes a drawing stores, and taken for a change whose text
    // is not on the plate. A full re-placement forgets them first.
    virtual void AddKeptTextChanges(TStrings* /*aValues*/) const {}
    virtual void KeepTextChange(const QString& /*aID*/, const QString& /*aText*/) {}
    // Reports one named I/O text to the host.
    virtual void CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO);
    // Shows or hides the figure and state layers; a missing layer is a programming error.
    void SwitchLayers(SvgDocument& aSVGRoot, const char* aOperation, bool aShowView, bool aShowState);

    virtual int GetSlotOf(const QString& aID) const;
    virtual QString GetModuleID(int aSlot) = 0;
    virtual QString GetModuleType(int aSlot) = 0;
    virtual QString GetValueOf(const QString& aID) const = 0;
    virtual QString GetVersionOf(const QString& aID) const = 0;
    virtual QString GetStyleIODesc(int /*aStyle*/) const { return {}; }
    virtual int GetStyleIOAsString(const QString& /*aStyleDesc*/) const { return 0; }
    virtual int GetStartIndexI(int /*aSlot*/) const { return 0; }
    virtual int GetStartIndexO(int /*aSlot*/) const { return 0; }

private:
    QString FComment;
    QString FTitle;
    bool FEditMode = false;
};
