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
class QMenu;
class QPrinter;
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
    // A dropped file is left to the window, which opens it.
    bool canInsertFromMimeData(const QMimeData* aSource) const override;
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
    QAction* actOpen() const { return FActOpen; }
    QAction* actSave() const { return FActSave; }
    QAction* actSaveAs() const { return FActSaveAs; }
    QAction* actExportToPdf() const { return FActExportToPdf; }
    QAction* actPrint() const { return FActPrint; }
    QAction* actUndo() const { return FActUndo; }
    QAction* actRedo() const { return FActRedo; }
    QMenu* RecentFilesMenu() const { return FRecentMenu; }

    // The drawing document the window shows: its file (empty before it was first saved) and
    // whether it has changes that are not in that file.
    QString DocumentFileName() const { return FFileName; }
    bool IsModified() const;
    // The recently used documents, newest first.
    const QStringList& RecentFiles() const { return FRecentFiles; }
    QAction* actAbout() const { return FActAbout; }

    void cbVORFamilyChange();
    void cbStyleVersionChange();
    void cbStyleIOChange();
    void actNewExecute();
    void actOpenExecute();
    // Saves the document to its file, asking for a name the first time; false when it was not saved.
    bool actSaveExecute();
    bool actSaveAsExecute();
    void actPrintExecute();
    void actExportToPdfExecute();
    void actExportToImgExecute();
    void actTerminalListExecute();
    void actImportNamesExecute();
    void actDocWWWExecute();

    // The settings file "draw.xml": beside the program, else in the program-data folder, else
    // beside the program; a folder that cannot be written gives way to the user's data folder.
    static QString SettingsFileName();
    // Opens a drawing document; with placement the window takes the stored size and place too.
    // False when the document holds no drawing that could be shown.
    bool LoadDocumentFile(const QString& aFileName, bool aWithPlacement);
    // Makes a drawing document the window's document, after asking about unsaved changes; an
    // error is shown, and false returned, when it cannot be opened.
    bool OpenDocument(const QString& aFileName);
    // The document given on the command line: opened once the window shows its session.
    void SetStartFile(const QString& aFileName) { FStartFile = aFileName; }
    // Draws on aPrinter the pages of the PDF export; the print preview's pages come from here.
    void PrintTo(QPrinter* aPrinter);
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
    void dragEnterEvent(QDragEnterEvent* aEvent) override;
    void dropEvent(QDropEvent* aEvent) override;
    void UpdateFont() override;
    void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI) override;

private:
    int SelectedStyleVersion() const;
    bool ApplyProfile(IToolsDocument& aDoc, TToolsNode aNode, bool aWithPlacement);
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
    // Before an export: an invalid code shows its messages and stops it; a code with warnings
    // asks whether to export anyway.
    bool ConfirmExport();
    void InitData();
    void ShowFrameMessage(const QString& S);
    void ShowMemoHint();
    void BuildMenus();
    // Asks whether the unsaved changes are saved first (Zapisz / Odrzuć / Anuluj); true when
    // the caller may go on.
    bool MayDiscardChanges();
    // OpenDocument without the question.
    bool OpenDocumentFile(const QString& aFileName);
    // Writes the document to aFileName and makes it the window's file; an error is shown.
    bool SaveDocumentAs(const QString& aFileName);
    // The document as in its file: no change is unsaved.
    void MarkUnmodified();
    // File name and modified mark in the title.
    void UpdateTitle();
    void AddRecentFile(const QString& aFileName);
    void FillRecentMenu();
    // A message that needs no answer, for a while in the status bar.
    void ShowNotice(const QString& aText);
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
    QAction* FActOpen = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActSaveAs = nullptr;
    QAction* FActExportToPdf = nullptr;
    QAction* FActExportToImg = nullptr;
    QAction* FActTerminalList = nullptr;
    QAction* FActImportNames = nullptr;
    QAction* FActPrint = nullptr;
    QAction* FActDocWWW = nullptr;
    QMenu* FRecentMenu = nullptr;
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
    QString FFileName;
    QString FStartFile;
    QStringList FRecentFiles;
    // Changes the history does not hold: a session that was left with unsaved changes.
    bool FModifiedOutsideHistory = false;
    bool FSavedPdfA1 = true;
    QString FVersionText;
};
