#pragma once

#include "ui/kvForm.h"

#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TGPanel;
class TgxBalloonHint;

// Flags of kvMessageBox, with the values of the system message box.
namespace kvmb {
// Buttons (bits 0 to 3).
constexpr int OK = 0x0;
constexpr int OKCancel = 0x1;
constexpr int AbortRetryIgnore = 0x2;
constexpr int YesNoCancel = 0x3;
constexpr int YesNo = 0x4;
constexpr int RetryCancel = 0x5;
constexpr int NextCancel = 0xD;
constexpr int AbortRetry = 0xE;
constexpr int AbortIgnore = 0xF;
// Icon (bits 4 to 7).
constexpr int IconError = 0x10;
constexpr int IconQuestion = 0x20;
constexpr int IconWarning = 0x30;
constexpr int IconInformation = 0x40;
constexpr int IconConfirmation = 0x80;
// Default button (bits 8 to 11).
constexpr int DefButton1 = 0x000;
constexpr int DefButton2 = 0x100;
constexpr int DefButton3 = 0x200;
constexpr int AllDisabled = 0xF00;
// Passed on to the system box of the fallback only.
constexpr int TaskModal = 0x2000;
} // namespace kvmb

// The identifiers kvMessageBox returns for the pressed button.
namespace kvid {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace kvid

// Shows aText in the program's message box (buttons and icon chosen by aFlags, see kvmb) and
// waits for the answer. Only a notice (an OK button alone, no error or warning icon) presses its
// button by itself after 15 seconds unless the user stops the count-down; an error, a warning
// or a question stays until it is answered. aCustomCaptions ("|" between them, by position)
// renames the buttons. Returns the identifier of the pressed button (see kvid). When the box
// cannot be built the plain Qt message box asks instead.
int kvMessageBox(const QString& aText, const QString& aCaption, int aFlags, const QString& aCustomCaptions = QString());

// Whether a box with these flags is a notice that closes itself after its count-down.
bool kvMessageCountsDown(int aFlags);

// aText with CR LF inserted after a space or tab wherever a line grows beyond aColumns.
QString WrapText(const QString& aText, int aColumns = 80);

// The window behind kvMessageBox. Its parts carry their names as object names (pnTop, pnImage,
// pnRight, pnCentral, pnBottom, Image, Image2, lblText, sbCopy, Button1 to Button3, BalloonHint).
class TkvMessageForm : public TkvForm {
    Q_OBJECT

public:
    explicit TkvMessageForm(QWidget* aOwner = nullptr);
    ~TkvMessageForm() override;

    // Takes flags, caption and text, lays out the buttons and sizes the window.
    void Prepare(const QString& aText, const QString& aCaption, int aFlags);

    // Counts down on the default button's caption and then presses it.
    void AutoCloseAfterSec(int aSeconds);
    // Stops a running count-down (when stopping is allowed) and restores the captions.
    void AutoCloseCancel();
    void SetAutoCloseCancelEnabled(bool aValue) { FAutoCloseCancelEnabled = aValue; }
    bool AutoCloseRunning() const { return FAutoCloseTimer.isActive(); }
    QPushButton* AutoCloseButton() const { return FAutoCloseButton; }

    // The text as shown, with its CR LF line breaks.
    const QString& Text() const { return FText; }

    void reject() override;
    void done(int aResult) override;

protected:
    void SetImages(int NewDPI) override;
    void UpdateFont() override;
    void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI) override;
    bool event(QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

public:
    // Button captions by position, separated by "|"; an empty field keeps the standard caption.
    // Set before Prepare.
    void SetCustomCaptions(const QString& aCaptions) { FCustomCaptions = aCaptions; }

protected:
    // A PNG resource shown below the icon.
    void SetImage2ResName(const QString& aResName) { FImage2ResName = aResName; }

    int Flags = 0;
    QString FCustomCaptions;
    QString FImage2ResName;

private:
    void ButtonLayout();
    void WindowSize();
    void ShowCountDown();
    void CountDownTick();
    void sbCopyClick();
    QPushButton* RightmostButton() const;

    QWidget* pnTop;
    QWidget* pnImage;
    QWidget* pnRight;
    QWidget* pnCentral;
    TGPanel* pnBottom;
    QLabel* Image;
    QLabel* Image2;
    QLabel* lblText;
    QToolButton* sbCopy;
    QPushButton* FButtons[3];
    int FResults[3] = {};
    TgxBalloonHint* FBalloonHint;

    QString FText;
    QTimer FAutoCloseTimer;
    int FCountDown = 0;
    QPushButton* FAutoCloseButton = nullptr;
    bool FAutoCloseCancelEnabled = false;
    QString FSaveButtonCaption;
};
