#pragma once

// Driving the editor's SVG views with the mouse, and answering the modal windows it opens.
#include "SvgDocument.h"
#include "ui/editor/MainForm.h"
#include "ui/kvDataModule.h"
#include "widgets/SvgView.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QComboBox;
class QFileDialog;
class TSVGModulesFrame;

namespace EditorTest {

using TElementTest = std::function<bool(const kvor::svg::SvgElement&)>;

// Matches the element with this id.
TElementTest WithId(const QString& aID);
// Matches the element that listens to clicks with this attribute value (the masks of the
// version symbol carry the field id there and have no id of their own).
TElementTest ClickListener(const QString& aValue);

// A point of the view where the hit test finds the element (as the target or on the way up
// from it); (-1, -1) when no painted part of it can be hit.
QPoint PointOf(kvor::svg::SvgView& aView, const TElementTest& aElement);

// Mouse gestures on the element; each fails the test (returns false) when it cannot be hit.
// Scrolls a zoomed view so that the element's centre is in the middle; false when it is not drawn.
bool ScrollIntoView(kvor::svg::SvgView& aView, const TElementTest& aElement);
bool Hover(kvor::svg::SvgView& aView, const TElementTest& aElement);
bool Click(kvor::svg::SvgView& aView, const TElementTest& aElement);
bool Drag(kvor::svg::SvgView& aView, const TElementTest& aFrom, const TElementTest& aTo);

// The captions of a menu's items ("-" for a separator) and which of them are enabled.
QStringList Captions(const QMenu& aMenu);
QStringList DisabledCaptions(const QMenu& aMenu);
QAction* ActionOf(const QMenu& aMenu, const QString& aCaption);
// Clicks the item of the open menu as the user does; false when there is no such item.
bool ChooseItem(QMenu& aMenu, const QString& aCaption);

// A modules frame as the editor holds it, editable, its messages appended to aMessages; not yet
// shown, so that a test can set it up first.
std::unique_ptr<TSVGModulesFrame> NewEditableFrame(QStringList& aMessages);
// Hides the frame's menus: a popup left open would take the next test's clicks.
void CloseMenus(TSVGModulesFrame& aFrame);
// The module reference of slot aSlot's figure on the plate.
QString SlotHref(TSVGModulesFrame& aFrame, int aSlot);
// The texts the version symbol shows in these fields, in order.
QStringList SymbolTexts(TSVGModulesFrame& aFrame, const QStringList& aFields);

// Answers every modal window that opens while it lives, on the window's own event loop.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> aAnswer);
    // Presses the button with this caption; records the text of each message box.
    static std::function<void(QWidget*)> PressButton(const QString& aCaption, QStringList* aTexts = nullptr,
                                                     QStringList* aDefaultButtons = nullptr);

    // Chooses aFile in a file dialog the way a user types it into the name box, and accepts.
    // selectFile() is not enough: the dialog may keep the file it proposed selected in its list,
    // and then asks whether to replace that one.
    static void ChooseFile(QFileDialog& aDialog, const QString& aFile);

    int Count() const { return FCount; }

private:
    QTimer FPoll;
    QPointer<QWidget> FLast;
    std::function<void(QWidget*)> FAnswer;
    int FCount = 0;
};

// Chooses an entry of a box as the user does: the box's activation runs the window's handler.
void Activate(QComboBox& aCombo, int aIndex);

// A suite driving the editor's main window: the standard folders in test mode, the program's
// data module, whose messages fail the test instead of waiting for an answer, and the window
// each test makes in `form`.
class MainWindowSuite : public QObject {
    Q_OBJECT

protected:
    TSVGModulesFrame* Frame() const { return form->SVGModulesFrame(); }
    // Shows the window and waits until its first drawing is up.
    void ShowWithFamily();

    std::unique_ptr<TMainForm> form;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

private:
    std::unique_ptr<TkvDM> FDataModule;
};

} // namespace EditorTest
