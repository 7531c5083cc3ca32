#pragma once

#include "ui/kvForm.h"

#include <QPlainTextEdit>

#include <memory>

class IToolsDocument;
using IToolsDocumentPtr = std::shared_ptr<IToolsDocument>;
class TToolsNode;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolBar;
class TgxBalloonHint;
class TSVGModulesFrame;

// The base of the main window: creating it installs the application-wide exception handler,
// which shows every exception that reaches the event loop in the program's message box.
class TCustomMainForm : public TkvFormOf<QMainWindow> {
public:
    explicit TCustomMainForm(QWidget* aParent = nullptr);
};

// A title or comment box: Tab moves the focus on and Ctrl+Tab types a tab, a formatting key
// (FormatTags::FormatKeys) inserts a tag, Enter lets the box grow with its text.
class TFormatMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    TFormatMemo(int aMaxHeight, QWidget* aParent);

    // The text as typed, lines separated by "\n"; unlike toPlainText it keeps no-break spaces.
    QString Text() const;

Q_SIGNALS:
    void pointerEntered();
    void pointerLeft();

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;
    void insertFromMimeData(const QMimeData* aSource) override;
    void enterEvent(QEnterEvent* aEvent) override;
    void leaveEvent(QEvent* aEvent) override;

private:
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
    QAction* actUndo() const { return FActUndo; }
    QAction* actRedo() const { return FActRedo; }
    QAction* actAbout() const { return FActAbout; }

    void cbVORFamilyChange();
    void cbStyleVersionChange();
    void cbStyleIOChange();
    void actNewExecute();
    void actOpenExecute();
    void actExportToPdfExecute();
    void actExportToImgExecute();
    void actTerminalListExecute();
    void actDocWWWExecute();

    // The settings file "draw.xml": beside the program, else in the program-data folder, else
    // beside the program; a folder that cannot be written gives way to the user's data folder.
    static QString SettingsFileName();
    // Opens a drawing document; with placement the window takes the stored size and place too.
    void LoadDocumentFile(const QString& aFileName, bool aWithPlacement);
    void SaveDocumentFile(const QString& aFileName, bool aWithBackup);
    // The settings file at start-up, with the window placement; a drawing that fails to load
    // (an error is raised or shown) is remembered for SaveSettingsFile.
    void LoadSettingsFile();
    // Writes the settings file at closing; a stored drawing that could not be loaded is written
    // back as it was, with only the window placement renewed and no backup rotated.
    void SaveSettingsFile();

protected:
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    void closeEvent(QCloseEvent* aEvent) override;
    void UpdateFont() override;
    void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI) override;

private:
    int SelectedStyleVersion() const;
    void ApplyProfile(IToolsDocument& aDoc, TToolsNode aNode, bool aWithPlacement);
    void StoreProfile(IToolsDocument& aDoc, TToolsNode aNode);
    void StoreWindowPlacement(IToolsDocument& aDoc, TToolsNode aNode);
    // Shows the model's family, styles and numbering in the three combo boxes.
    void ShowModelChoices();
    // The combo boxes and text boxes as they are without a drawing.
    void ShowNoModel();
    // The document commands and the choices share a row when the window is wide enough for both.
    void ArrangeToolBars();
    // The window's width that holds both tool bars in one row.
    int OneRowWidth() const;
    // Validates the drawing before an export and proposes a file name; empty when cancelled.
    QString AskExportFile(const QString& aFilter, const QString& aSuffix);
    void InitData();
    void ShowFrameMessage(const QString& S);
    void ShowMemoHint();
    // Selects the default family once the present event has been handled; at the first start
    // the window is then fitted to its plate.
    void QueueDefaultFamily(bool aFitWindow = false);
    // Sizes the window so that the plate, fitted, shows its terminal names at least
    // WindowBounds::TerminalNameMinPixels high, centred on its screen; maximised where the
    // screen has no room for that.
    void FitFirstWindow();

    TgxBalloonHint* FBalloonHint = nullptr;
    QToolBar* FDocumentBar = nullptr;
    QToolBar* FChoiceBar = nullptr;
    TSVGModulesFrame* FFrame = nullptr;
    QComboBox* FFamily = nullptr;
    QComboBox* FStyleVersion = nullptr;
    QComboBox* FStyleIO = nullptr;
    TFormatMemo* FTitle = nullptr;
    TFormatMemo* FComment = nullptr;
    QCheckBox* FPDFA1 = nullptr;
    QAction* FActNew = nullptr;
    QAction* FActUndo = nullptr;
    QAction* FActRedo = nullptr;
    QAction* FActAbout = nullptr;
    // The tool-bar entries of the style and numbering boxes with their labels: hidden for a
    // family that has no such choice.
    QList<QAction*> FStyleVersionShown;
    QList<QAction*> FStyleIOShown;
    bool FShown = false;
    // The settings document while its drawing is not shown (it failed to load).
    IToolsDocumentPtr FUnloadedSettings;
    // The folder of the last file opened or exported: where the next file dialog starts.
    QString FLastFolder;
};
