#pragma once

#include "model/IOTypes.h"
#include "model/Identifiers.h"
#include "model/Strings.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    virtual void SetModules(const TStrings* aModulesValues, const TStrings* aTextValues);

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

    // --- descriptions for a host; aGetNameIO must be assigned
    virtual void GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                    const TGetNameIO& aGetNameIO, TActionInputOutput aAction);
    virtual void GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                     const TGetNameIO& aGetNameIO, TActionInputOutput aAction);

protected:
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
