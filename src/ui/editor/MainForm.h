#pragma once

#include "ui/kvForm.h"

#include <QPlainTextEdit>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class TgxBalloonHint;
class TSVGModulesFrame;

// The base of the main window: creating it installs the application-wide exception handler,
// which shows every exception that reaches the event loop in the program's message box.
class TCustomMainForm : public TkvFormOf<QMainWindow> {
public:
    explicit TCustomMainForm(QWidget* aParent = nullptr);
};

// A title or comment box: typed tabs are dropped, Ctrl with a formatting key inserts a tag,
// Enter lets the box grow with its text.
class TFormatMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    TFormatMemo(int aMaxHeight, QWidget* aParent);

Q_SIGNALS:
    void pointerEntered();
    void pointerLeft();

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;
    void enterEvent(QEnterEvent* aEvent) override;
    void leaveEvent(QEvent* aEvent) override;

private:
    // The tag a Ctrl key chooses, or empty.
    static QString TagOfKey(const QKeyEvent& aEvent);
    void InsertFormatTag(const QString& aName);
    void GrowForLines(int aLines);

    int FMaxHeight;
};

// The program's only window: the tool bar with the family, style and numbering choices, the
// title and comment boxes, the modules frame and the status bar.
class TMainForm : public TCustomMainForm {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* aParent = nullptr);
    ~TMainForm() override;

    TSVGModulesFrame* SVGModulesFrame() const { return FFrame; }
    QComboBox* cbVORFamily() const { return FFamily; }
    QComboBox* cbStyleVersion() const { return FStyleVersion; }
    QComboBox* cbStyleIO() const { return FStyleIO; }
    QPlainTextEdit* mTitle() const { return FTitle; }
    QPlainTextEdit* mComment() const { return FComment; }
    QCheckBox* cbPDFA1() const { return FPDFA1; }
    QAction* actNew() const { return FActNew; }

    void cbVORFamilyChange();
    void cbStyleVersionChange();
    void cbStyleIOChange();
    void actNewExecute();

protected:
    void showEvent(QShowEvent* aEvent) override;
    void UpdateFont() override;
    void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI) override;

private:
    int SelectedStyleVersion() const;
    void InitData();
    void ShowFrameMessage(const QString& S);
    void ShowMemoHint();
    // Selects the default family once the present event has been handled.
    void QueueDefaultFamily();

    TgxBalloonHint* FBalloonHint = nullptr;
    TSVGModulesFrame* FFrame = nullptr;
    QComboBox* FFamily = nullptr;
    QComboBox* FStyleVersion = nullptr;
    QComboBox* FStyleIO = nullptr;
    TFormatMemo* FTitle = nullptr;
    TFormatMemo* FComment = nullptr;
    QCheckBox* FPDFA1 = nullptr;
    QAction* FActNew = nullptr;
    bool FShown = false;
};
