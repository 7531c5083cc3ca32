/*
 * Main window of the plate drawing editor: tool bars, menus, two formatted text boxes
 * (TFormatMemo) and, between them, a TSVGModulesFrame that owns the drawing and its undo stack.
 * Documents and the session settings file share one "Profile" XML layout, read through
 * ApplyProfile and written through StoreProfile. Whether there are unsaved changes is derived on
 * demand from the undo stack, both boxes' modification flags, the PDF/A-1 box and a flag restored
 * from the session. UpdateTitle turns that into the title's "[*]". The family, variant and
 * numbering combo boxes only mirror the frame's model; ShowModelChoices refreshes them after each
 * change of drawing.
 */
#include "ui/editor/MainForm.h"

#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"
#include "env/gxVerInfo.h"
#include "env/kvLocale.h"
#include "env/kvRegistry.h"
#include "families/kVORFamilies.h"
#include "model/DrawingTitle.h"
#include "model/Format.h"
#include "model/Messages.h"
#include "model/Strings.h"
#include "ui/EditAddressFrm.h"
#include "ui/EditTextFrm.h"
#include "ui/StartIndexFrm.h"
#include "ui/editor/AboutBox.h"
#include "ui/editor/FormatTags.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/editor/RecentFiles.h"
#include "ui/editor/WindowBounds.h"
#include "ui/editor/ZoomStatus.h"
#include "ui/editor/kvApplication.h"
#include "ui/gxBalloonHint.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"
#include "output/DxfExport.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/TerminalList.h"
#include "widgets/SvgView.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSignalBlocker>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)
};

// Design widths of the combo boxes, scaled with the screen resolution.
constexpr int FamilyWidth = 80;
constexpr int StyleVersionWidth = 120;
constexpr int StyleIOWidth = 125;
// Pixel cap for the comment box's growth. The title box gets QWIDGETSIZE_MAX instead, so it never
// scrolls for want of height.
constexpr int CommentMaxHeight = 450;

// Label for a text box: its mnemonic moves the focus to aBuddy, and the 8-pixel top margin moves
// the text down from the top of the row.
QLabel* MemoLabel(const QString& aText, QWidget* aBuddy, QWidget* aParent)
{
    auto* label = new QLabel(aText, aParent);
    label->setBuddy(aBuddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setContentsMargins(0, 8, 0, 0);
    return label;
}

} // namespace

// Installs one application-wide handler that shows uncaught exception messages in a task-modal
// error box.
TCustomMainForm::TCustomMainForm(QWidget* aParent) : TkvFormOf<QMainWindow>(aParent)
{
    TkvApplication::SetExceptionHandler([](const QString& aMessage) {
        kvMessageBox(aMessage, QApplication::applicationName(), kvmb::IconError | kvmb::TaskModal);
    });
}

// Lines are not wrapped, and Tab moves the focus out of the box. The box starts at the height
// GrowForLines gives for one line.
TFormatMemo::TFormatMemo(int aMaxHeight, QWidget* aParent) : QPlainTextEdit(aParent), FMaxHeight(aMaxHeight)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    GrowForLines(1);
    // Deleting lines shrinks the box again; Enter has grown it already by the same measure.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { GrowForLines(std::max(blockCount() - 1, 1)); });
}

// toRawText keeps the Unicode paragraph and line separators that QTextDocument uses between
// blocks. Turning each into '\n' one character for one keeps positions equal to cursor positions,
// which InsertFormatTag relies on.
QString TFormatMemo::Text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Order matters: Ctrl+Tab is handled before the tag lookup, and the tag lookup before the Ctrl+,
// and Ctrl+. swallow, so the Shift forms of those keys reach TagOfKeys first.
void TFormatMemo::keyPressEvent(QKeyEvent* aEvent)
{
    // Tab and Shift+Tab move the focus on (the box passes them to the window); Ctrl+Tab types a tab.
    if (aEvent->key() == Qt::Key_Tab && aEvent->modifiers() == Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\t"));
        aEvent->accept();
        return;
    }
    // keyCombination carries the modifiers; TagOfKeys ignores the keypad modifier, so keypad
    // digits select colours too.
    const QString tag = FormatTags::TagOfKeys(aEvent->keyCombination());
    if (!tag.isEmpty()) {
        InsertFormatTag(tag);
        aEvent->accept();
        return;
    }
    // Ctrl+, and Ctrl+. without Shift type nothing: with Shift they are formatting keys.
    if ((aEvent->modifiers() & Qt::ControlModifier) && (aEvent->key() == Qt::Key_Comma || aEvent->key() == Qt::Key_Period)) {
        aEvent->accept();
        return;
    }
    // Grows before the base class adds the block. Example: with 3 blocks, Enter calls
    // GrowForLines(3), and the textChanged handler then sees 4 blocks and also calls
    // GrowForLines(3), so the height does not jump.
    if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter)
        GrowForLines(blockCount());
    QPlainTextEdit::keyPressEvent(aEvent);
}

// Data with URLs is refused, so a file dragged onto the box is not typed in as its path.
bool TFormatMemo::canInsertFromMimeData(const QMimeData* aSource) const
{
    return !aSource->hasUrls() && QPlainTextEdit::canInsertFromMimeData(aSource);
}

void TFormatMemo::insertFromMimeData(const QMimeData* aSource)
{
    // Pasted or dropped text loses the characters no drawing document may hold.
    if (!aSource->hasText())
        return;
    // A fresh QMimeData holds only the cleaned plain text, so no other format of the source
    // reaches the base class.
    QMimeData clean;
    clean.setText(WithoutXmlForbidden(aSource->text()));
    QPlainTextEdit::insertFromMimeData(&clean);
}

// Runs the pure FormatTags edit on a copy of the whole text. The document is rewritten only when
// the text changed, inside one edit block, so a tag is a single undo step and a no-op leaves the
// modification flag alone. The selection is then set from selStart to selEnd.
void TFormatMemo::InsertFormatTag(const QString& aName)
{
    QTextCursor cursor = textCursor();
    FormatTags::TEditState state{Text(), cursor.selectionStart(), cursor.selectionEnd()};
    FormatTags::InsertFormatTag(state, aName);
    if (state.text != Text()) {
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(state.text);
        cursor.endEditBlock();
    }
    cursor.setPosition(state.selStart);
    cursor.setPosition(state.selEnd, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Height is two lines more than asked, capped by FMaxHeight. Example: a 16-pixel font and 3 lines
// give 80 pixels; the comment box stops at 450.
void TFormatMemo::GrowForLines(int aLines)
{
    const int height = (aLines + 2) * fontMetrics().height();
    setFixedHeight(std::min(height, FMaxHeight));
}

// The signal lets the window show the formatting-key hint while the pointer is over the box.
void TFormatMemo::enterEvent(QEnterEvent* aEvent)
{
    QPlainTextEdit::enterEvent(aEvent);
    Q_EMIT pointerEntered();
}

// Paired with pointerEntered; the window connects it to CancelInfoHint.
void TFormatMemo::leaveEvent(QEvent* aEvent)
{
    QPlainTextEdit::leaveEvent(aEvent);
    Q_EMIT pointerLeft();
}

// Builds the bars, the central layout, the status bar and the frame's callbacks. It connects the
// combo boxes only after ShowNoModel has filled them, and then shows the title and centres the
// window. The drawing itself is loaded later, from showEvent.
TMainForm::TMainForm(QWidget* aParent) : TCustomMainForm(aParent)
{
    setWindowTitle(QApplication::applicationName());
    resize(843, 704);
    FBalloonHint = new TgxBalloonHint(this);
    FBalloonHint->SetStyle(TBalloonHintStyle::bhsStandard);
    FBalloonHint->SetDelay(2000);
    FBalloonHint->SetHideAfter(1500);

    // Two bars in one row; a window too narrow for both shows the choices in a second row.
    FDocumentBar = addToolBar(Texts::tr("Narzędzia"));
    FChoiceBar = addToolBar(Texts::tr("Typ i numeracja"));
    // Fixed bars keep the two-row arrangement under ArrangeToolBars' control alone.
    for (QToolBar* bar : {FDocumentBar, FChoiceBar}) {
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Helper for the file and help commands. aIcon -1 means no icon, and icons are taken only when
    // the data module exists.
    const auto newAction = [this](const QString& aCaption, const QString& aHint, int aIcon, const QKeySequence& aKey,
                                  auto aExecute) {
        auto* action = new QAction(aCaption, this);
        // A tool button shows the icon text, which Qt would derive from the caption without its "...".
        action->setIconText(aCaption);
        action->setToolTip(aHint);
        action->setShortcut(aKey);
        if (kvDM && aIcon >= 0)
            action->setIcon(QIcon(kvDM->IconImageList().Pixmap(TIconImage(aIcon))));
        connect(action, &QAction::triggered, this, aExecute);
        return action;
    };
    FActNew = newAction(Texts::tr("Nowy"), Texts::tr("Rozpocznij tworzenie nowego dokumentu"), iiNew,
                        QKeySequence(Qt::CTRL | Qt::Key_N), &TMainForm::actNewExecute);
    FActOpen = newAction(Texts::tr("Otwórz..."), Texts::tr("Otwórz zapisany dokument rysunku"), iiOpen,
                         QKeySequence(Qt::CTRL | Qt::Key_O), &TMainForm::actOpenExecute);
    FActSave = newAction(Texts::tr("Zapisz"), Texts::tr("Zapisz dokument rysunku"), iiSave, QKeySequence(Qt::CTRL | Qt::Key_S),
                         &TMainForm::actSaveExecute);
    FActSaveAs = newAction(Texts::tr("Zapisz jako..."), Texts::tr("Zapisz dokument rysunku pod nową nazwą"), -1,
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TMainForm::actSaveAsExecute);
    FActExportToPdf = newAction(Texts::tr("Eksport PDF..."), Texts::tr("Zapisz dokument i wygeneruj PDF"), iiExportToPdf,
                                QKeySequence(), &TMainForm::actExportToPdfExecute);
    FActExportToImg = newAction(Texts::tr("Eksport obrazu..."), Texts::tr("Wygeneruj obraz płyty we/wy"), iiExportToImage,
                                QKeySequence(), &TMainForm::actExportToImgExecute);
    FActTerminalList = newAction(Texts::tr("Lista zacisków..."), Texts::tr("Zapisz listę zacisków płyty we/wy"), iiCopy,
                                 QKeySequence(), &TMainForm::actTerminalListExecute);
    FActImportNames = newAction(Texts::tr("Importuj nazwy..."), Texts::tr("Wczytaj nazwy zacisków z wypełnionej listy zacisków"),
                                iiOpen, QKeySequence(), &TMainForm::actImportNamesExecute);
    FActPrint = newAction(Texts::tr("Drukuj..."), Texts::tr("Podgląd wydruku i drukowanie"), iiPrint,
                          QKeySequence(Qt::CTRL | Qt::Key_P), &TMainForm::actPrintExecute);
    FActDocWWW = newAction(Texts::tr("Dokumentacja..."), Texts::tr("Dokumentacja..."), iiDocumentation, QKeySequence(Qt::Key_F1),
                           &TMainForm::actDocWWWExecute);
    // Save as, Import names and Print are not on the bar; BuildMenus puts them in the File menu
    // only.
    FDocumentBar->addActions({FActNew, FActOpen, FActSave, FActExportToPdf, FActExportToImg, FActTerminalList});
    FDocumentBar->addSeparator();
    // Undo and redo get their triggers and enabled states from the frame's undo stack further
    // down.
    FActUndo = FDocumentBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), Texts::tr("Cofnij"));
    FActUndo->setToolTip(Texts::tr("Cofnij ostatnią zmianę rysunku (Ctrl+Z)"));
    FActUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FActRedo = FDocumentBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), Texts::tr("Ponów"));
    FActRedo->setToolTip(Texts::tr("Ponów cofniętą zmianę rysunku (Ctrl+Y)"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    FActRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Icons alone, as usual for undo and redo, leave the document commands room at the design width.
    for (QAction* action : {FActUndo, FActRedo})
        if (auto* button = qobject_cast<QToolButton*>(FDocumentBar->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A widget on a tool bar is shown or hidden through the QAction addWidget returns.
    // FStyleVersionShown and FStyleIOShown collect those actions so that each label, combo and
    // separator group can be hidden together.
    QToolBar* toolBar = FChoiceBar;
    auto* familyLabel = new QLabel(Texts::tr("&Typ:") + QLatin1Char(' '), toolBar);
    toolBar->addWidget(familyLabel);
    FFamily = new QComboBox(toolBar);
    FFamily->setToolTip(Texts::tr("Wybierz typ kVOR"));
    FFamily->setAccessibleName(Texts::tr("Typ kVOR"));
    FFamily->setMinimumWidth(FamilyWidth);
    familyLabel->setBuddy(FFamily);
    toolBar->addWidget(FFamily);
    // The spaces set the label off from the family combo before it.
    auto* styleLabel = new QLabel(QLatin1Char(' ') + Texts::tr("Wa&riant:") + QLatin1Char(' '), toolBar);
    FStyleVersionShown.append(toolBar->addWidget(styleLabel));
    FStyleVersion = new QComboBox(toolBar);
    FStyleVersion->setToolTip(Texts::tr("Wybierz wariant symbolu wersji"));
    FStyleVersion->setAccessibleName(Texts::tr("Wariant symbolu wersji"));
    FStyleVersion->setMinimumWidth(StyleVersionWidth);
    styleLabel->setBuddy(FStyleVersion);
    FStyleVersionShown.append(toolBar->addWidget(FStyleVersion));
    // The separator belongs to the numbering group, so it disappears with it and no two separators
    // meet.
    FStyleIOShown.append(toolBar->addSeparator());
    auto* styleIOLabel = new QLabel(Texts::tr("&Styl numeracji:") + QLatin1Char(' '), toolBar);
    FStyleIOShown.append(toolBar->addWidget(styleIOLabel));
    FStyleIO = new QComboBox(toolBar);
    FStyleIO->setToolTip(Texts::tr("Wybierz styl numeracji wejść/wyjść"));
    FStyleIO->setAccessibleName(Texts::tr("Styl numeracji wejść/wyjść"));
    FStyleIO->setMinimumWidth(StyleIOWidth);
    styleIOLabel->setBuddy(FStyleIO);
    // Room for the longest entries: a family name, a style pattern, a numbering style.
    for (auto [combo, characters] : {std::pair{FFamily, 8}, std::pair{FStyleVersion, 15}, std::pair{FStyleIO, 20}}) {
        combo->setMinimumContentsLength(characters);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    FStyleIOShown.append(toolBar->addWidget(FStyleIO));
    // The documentation command is in neither Shown list, so it stays visible when the choices are
    // hidden.
    toolBar->addSeparator();
    toolBar->addAction(FActDocWWW);


    // Three rows: title with the PDF/A-1 box, the frame, and the comment box.
    auto* main = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(2);

    auto* top = new QWidget(main);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 4);
    // The title box's height is never capped.
    FTitle = new TFormatMemo(QWIDGETSIZE_MAX, top);
    FTitle->setAccessibleName(Texts::tr("Dotyczy"));
    FPDFA1 = new QCheckBox(Texts::tr("PDF/A-1"), top);
    // Checked by default; ApplyProfile later reads the stored state, with true when the attribute
    // is missing.
    FPDFA1->setChecked(true);
    FPDFA1->setToolTip(Texts::tr("Zapisuj PDF w archiwalnej odmianie PDF/A-1"));
    topLayout->addWidget(MemoLabel(Texts::tr("&Dotyczy:"), FTitle, top), 0, Qt::AlignTop);
    topLayout->addWidget(FTitle, 1, Qt::AlignTop);
    topLayout->addWidget(FPDFA1, 0, Qt::AlignTop | Qt::AlignRight);
    mainLayout->addWidget(top);

    // Stretch 1 gives the frame whatever height the two text boxes leave.
    FFrame = new TSVGModulesFrame(main);
    mainLayout->addWidget(FFrame, 1);

    auto* bottom = new QWidget(main);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    FComment = new TFormatMemo(CommentMaxHeight, bottom);
    FComment->setAccessibleName(Texts::tr("Uwagi"));
    bottomLayout->addWidget(MemoLabel(Texts::tr("&Uwagi:"), FComment, bottom), 0, Qt::AlignTop);
    bottomLayout->addWidget(FComment, 1, Qt::AlignTop);
    mainLayout->addWidget(bottom);
    setCentralWidget(main);
    // A size to lay the window out with; the first start fits it to the plate (FitFirstWindow),
    // wide enough in any case that the whole tool bar shows, family and numbering choices included.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const QSize area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().size();
    // Example: an available area of 1920x1040 gives 1536x832, unless the choice bar's size hint
    // plus 8 is wider than 1536.
    resize(std::max(area.width() * 4 / 5, toolBar->sizeHint().width() + 8), area.height() * 4 / 5);

    // FVersionText is kept in a field because the status bar shows it again whenever a timed
    // notice ends.
    QString title, major, minor, build;
    gxVerInfo::AppVersionStrings(title, major, minor, build);
    FVersionText = FormatMsg(Texts::tr("Vemra ver. %s.%s.%s"), {major, minor, build});
    statusBar()->showMessage(FVersionText);
    // A notice that has run its time gives the place back to the version.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& aText) {
        if (aText.isEmpty())
            statusBar()->showMessage(FVersionText);
    });
    // "O programie" beside the version in the status bar: the tool bars have no room left on a
    // small screen.
    FActAbout = new QAction(Texts::tr("O programie..."), this);
    FActAbout->setToolTip(Texts::tr("Wersja programu"));
    connect(FActAbout, &QAction::triggered, this, [this] { ShowAboutBox(this); });
    auto* about = new QToolButton(statusBar());
    about->setObjectName(QStringLiteral("btnAbout"));
    about->setDefaultAction(FActAbout);
    about->setAutoRaise(true);
    statusBar()->addPermanentWidget(about);
    // The zoom indicator follows the frame's plate view.
    statusBar()->addPermanentWidget(new TZoomStatus(FFrame->SVG2Control(), statusBar()));

    // The frame is editable here and uses the window's balloon hint for its own hints.
    FFrame->SetEditable(true);
    FFrame->SetBalloonHint(FBalloonHint);
    // The dialogs name what they edit as the plate does.
    FFrame->SetOnEditText([](TSVGModulesFrame* aFrame, const QString& aID, QString& aText, const std::function<void()>& aDefault) {
        return TEditTextForm::Execute(aFrame->TextCaption(aID), aText, aDefault);
    });
    // The address dialog edits aPrompt, aName and aNo in place; its result is passed back to the
    // frame.
    FFrame->SetOnEditAddress([](TSVGModulesFrame* aFrame, const QString& aID, QString& aPrompt, QString& aName, int& aNo) {
        return TEditAddressForm::Execute(aFrame->ModuleCaption(aID), aPrompt, aName, aNo);
    });
    // Both start indices of a slot are edited in one dialog captioned after the slot.
    FFrame->SetOnEditStart([](TSVGModulesFrame* aFrame, int aSlot, int& aStartIndexI, int& aStartIndexO) {
        return TStartIndexForm::Execute(aFrame->SlotCaption(aSlot), aStartIndexI, aStartIndexO);
    });
    // The frame's messages appear as warning boxes with OK.
    FFrame->SetOnShowMessage([this](const QString& S) { ShowFrameMessage(S); });
    // The enabled states are seeded now and then kept in step by the canUndoChanged and
    // canRedoChanged connections.
    QUndoStack* history = FFrame->UndoStack();
    FActUndo->setEnabled(history->canUndo());
    FActRedo->setEnabled(history->canRedo());
    connect(FActUndo, &QAction::triggered, history, &QUndoStack::undo);
    connect(FActRedo, &QAction::triggered, history, &QUndoStack::redo);
    connect(history, &QUndoStack::canUndoChanged, FActUndo, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, FActRedo, &QAction::setEnabled);
    // Whenever the frame emits drawingRestored, the combos re-read the model.
    connect(FFrame, &TSVGModulesFrame::drawingRestored, this, &TMainForm::ShowModelChoices);
    // Each source IsModified reads, other than FModifiedOutsideHistory, refreshes the title when
    // it changes; code that sets that flag calls UpdateTitle itself.
    connect(history, &QUndoStack::cleanChanged, this, &TMainForm::UpdateTitle);
    for (TFormatMemo* memo : {FTitle, FComment})
        connect(memo->document(), &QTextDocument::modificationChanged, this, &TMainForm::UpdateTitle);
    connect(FPDFA1, &QCheckBox::toggled, this, &TMainForm::UpdateTitle);
    // Drops of local files open them; see dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    BuildMenus();

    // Fills the family list before the activated connections below. activated fires only on a
    // user's choice, so the setCurrentIndex calls in ShowNoModel and ShowModelChoices never
    // re-enter the handlers.
    ShowNoModel();

    connect(FFamily, &QComboBox::activated, this, &TMainForm::cbVORFamilyChange);
    connect(FStyleVersion, &QComboBox::activated, this, &TMainForm::cbStyleVersionChange);
    connect(FStyleIO, &QComboBox::activated, this, &TMainForm::cbStyleIOChange);
    for (TFormatMemo* memo : {FTitle, FComment}) {
        connect(memo, &TFormatMemo::pointerEntered, this, &TMainForm::ShowMemoHint);
        connect(memo, &TFormatMemo::pointerLeft, FFrame, &TSVGModulesFrame::CancelInfoHint);
    }
    UpdateTitle();
    CenterOnMouseScreen();
}

// The recent-files submenu is rebuilt each time it opens, so pruning and the list's order are
// always current.
void TMainForm::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(Texts::tr("&Plik"));
    file->addActions({FActNew, FActOpen});
    FRecentMenu = file->addMenu(Texts::tr("Ostatnie pliki"));
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu);
    file->addSeparator();
    file->addActions({FActSave, FActSaveAs});
    file->addSeparator();
    file->addActions({FActExportToPdf, FActExportToImg, FActTerminalList, FActImportNames});
    file->addSeparator();
    file->addAction(FActPrint);
    file->addSeparator();
    // Quitting goes through close(), so closeEvent asks about unsaved changes and writes the
    // session.
    QAction* quit = file->addAction(Texts::tr("Zakończ"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(Texts::tr("&Edycja"));
    edit->addActions({FActUndo, FActRedo});

    QMenu* view = menuBar()->addMenu(Texts::tr("&Widok"));
    // The view commands call the plate view's zoom slots directly.
    kvor::svg::SvgView* plate = FFrame->SVG2Control();
    view->addAction(Texts::tr("Powiększ"), plate, &kvor::svg::SvgView::zoomIn);
    view->addAction(Texts::tr("Pomniejsz"), plate, &kvor::svg::SvgView::zoomOut);
    view->addAction(Texts::tr("Dopasuj do okna"), plate, &kvor::svg::SvgView::fitToView);
    view->addAction(Texts::tr("Rzeczywisty rozmiar (1:1)"), plate, &kvor::svg::SvgView::realSize);

    QMenu* help = menuBar()->addMenu(Texts::tr("Pomo&c"));
    help->addActions({FActDocWWW, FActAbout});
}

TMainForm::~TMainForm()
{
    // The children go after this window's own fields: their last signals must not reach it.
    for (QObject* sender : std::initializer_list<QObject*>{FFrame->UndoStack(), FTitle->document(), FComment->document(),
                                                           FPDFA1, statusBar()})
        sender->disconnect(this);
    // A hint still pending or shown must not outlive the window.
    FFrame->CancelInfoHint();
}

void TMainForm::resizeEvent(QResizeEvent* aEvent)
{
    // The base class resizes first, so width() is already the new width when the bars are
    // arranged.
    TCustomMainForm::resizeEvent(aEvent);
    ArrangeToolBars();
}

// Sum of both bars' preferred widths; ArrangeToolBars and FitFirstWindow both measure against it.
int TMainForm::OneRowWidth() const
{
    // A little room for the layout's margins between the bars.
    constexpr int Slack = 8;
    return FDocumentBar->sizeHint().width() + FChoiceBar->sizeHint().width() + Slack;
}

// A break before FChoiceBar means two rows.
void TMainForm::ArrangeToolBars()
{
    const bool oneRow = width() >= OneRowWidth();
    // The rows are already right when the break state is the opposite of oneRow. Example: one row
    // fits and there is no break, so nothing is done; one row fits but there is a break, so it is
    // removed.
    if (toolBarBreak(FChoiceBar) != oneRow)
        return;
    if (oneRow)
        removeToolBarBreak(FChoiceBar);
    else
        insertToolBarBreak(FChoiceBar);
}

// Data loads on the first show only, once the window has a screen, which placement and
// FitFirstWindow need.
void TMainForm::showEvent(QShowEvent* aEvent)
{
    TCustomMainForm::showEvent(aEvent);
    if (!FShown) {
        FShown = true;
        InitData();
    }
}

// A settings file or only its backup both lead to loading the session. Without either, on a first
// start, the default family is queued and the window is fitted to the plate.
void TMainForm::InitData()
{
    const QString settings = SettingsFileName();
    if (QFileInfo::exists(settings) || QFileInfo::exists(BackupFileName(settings)))
        LoadSettingsFile();
    else
        QueueDefaultFamily(true);
    // The document named on the command line follows the session, so that a failure to open it
    // leaves the session's drawing, or the default one, on screen.
    if (!FStartFile.isEmpty())
        QTimer::singleShot(0, this, [this] { OpenDocument(FStartFile); });
}

// Reads the session: recent files, drawing, window placement, document name and unsaved-changes
// flag. Exceptions from loading or applying are not caught here.
void TMainForm::LoadSettingsFile()
{
    const IToolsDocumentPtr document = LoadProfileDocument(SettingsFileName());
    // Until its drawing is shown, closing writes the stored one back: a drawing this version
    // cannot load is never replaced by an empty one.
    FUnloadedSettings = document;
    // Without a Profile node, FUnloadedSettings stays set and nothing else is read.
    const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile"));
    if (!profile)
        return;
    // The session remembers the document's file and whether it was left with unsaved changes.
    FRecentFiles = RecentFiles::Read(*document, profile);
    const bool loaded = ApplyProfile(*document, profile, true);
    // The stored document is dropped only once a model exists; SaveSettingsFile then writes a
    // fresh session.
    if (FFrame->kVORModules())
        FUnloadedSettings.reset();
    // A session whose drawing did not load keeps no document name and no modified flag.
    if (!loaded)
        return;
    FFileName = document->GetChildValue(profile, QStringLiteral("DocumentFile"), QString());
    // Clears every modification source. Only FModifiedOutsideHistory is then set from the session,
    // so changes left unsaved last time still prompt before being discarded, though the undo
    // history starts clean.
    MarkUnmodified();
    FModifiedOutsideHistory = document->GetChildValue(profile, QStringLiteral("Modified"), false);
    // Setting the field emits nothing, so the title is refreshed here.
    UpdateTitle();
}

// Picks where draw.xml lives. First is the program folder if the file is there, then the
// ProgramDataPath setting if that folder exists, otherwise the program folder. A folder that is
// not writable is swapped for the user's generic data folder under the organization and
// application names, created if needed.
QString TMainForm::SettingsFileName()
{
    const QString name = QStringLiteral("draw.xml");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString folder = programFolder.path();
    if (!programFolder.exists(name)) {
        const QString dataPath = kvRegistry::ReadPathSetting(QStringLiteral("ProgramDataPath"));
        if (!dataPath.isEmpty() && QDir(dataPath).exists())
            folder = dataPath;
    }
    // A program installed for all users may not write beside itself: the drawing then lives
    // in the user's own data folder, so closing the window never loses it.
    if (!QFileInfo(folder).isWritable()) {
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                     .filePath(kvRegistry::SettingsOrganization + QLatin1Char('/') + kvRegistry::SettingsApplication);
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(name);
}

// A file without a Profile node gives false without touching the window. ApplyProfile exceptions
// pass through.
bool TMainForm::LoadDocumentFile(const QString& aFileName, bool aWithPlacement)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile"));
    return profile && ApplyProfile(*document, profile, aWithPlacement);
}

// A refused or cancelled question leaves the current drawing and the file unread.
bool TMainForm::OpenDocument(const QString& aFileName)
{
    return MayDiscardChanges() && OpenDocumentFile(aFileName);
}

// Opening never restores window placement from the file. Only std::exception is caught and shown
// here. On success the path, its folder and the recent list are updated and the drawing counts as
// unmodified.
bool TMainForm::OpenDocumentFile(const QString& aFileName)
{
    bool loaded = false;
    try {
        loaded = LoadDocumentFile(aFileName, false);
    } catch (const std::exception& error) {
        kvMessageBox(TkvApplication::MessageOf(error), QApplication::applicationName(), kvmb::IconError);
        return false;
    }
    if (!loaded)
        return false;
    FFileName = QFileInfo(aFileName).absoluteFilePath();
    FLastFolder = QFileInfo(aFileName).absolutePath();
    AddRecentFile(FFileName);
    MarkUnmodified();
    return true;
}

// Loads the drawing into the frame. When it loads, the PDF/A-1 state and both box texts are set
// from it and the combos are refreshed. With aWithPlacement, used only for the session, the last
// folder and window bounds are restored too.
bool TMainForm::ApplyProfile(IToolsDocument& aDoc, TToolsNode aNode, bool aWithPlacement)
{
    bool loaded = false;
    try {
        loaded = FFrame->GetDataFromProfile(&aDoc, aNode);
    } catch (...) {
        // A drawing that failed half-way is not left on screen: the window shows none.
        FFrame->Clear();
        ShowNoModel();
        throw;
    }
    if (loaded) {
        // A missing attribute counts as checked.
        FPDFA1->setChecked(aDoc.GetAttribute(aNode, QStringLiteral("PDFA1"), true));
        FTitle->setPlainText(Drawing::TypedText(FFrame->kVORModules()->Title()));
        FComment->setPlainText(Drawing::TypedText(FFrame->kVORModules()->Comment()));
        ShowModelChoices();
    }
    if (!aWithPlacement)
        return loaded;
    const QString folder = aDoc.GetChildValue(aNode, QStringLiteral("LastFolder"), QString());
    // A stored folder that no longer exists is ignored.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FLastFolder = folder;
    const bool maximized = aDoc.GetChildValue(aNode, QStringLiteral("Maximized"), false);
    const QRect current = geometry();
    const qreal ratio = devicePixelRatioF();
    const QScreen* screen = this->screen();
    // The stored bounds default to the current geometry; WindowBounds::Restored gets the current
    // screen's available area, or the window's own geometry when it has no screen.
    const auto bounds =
        WindowBounds::Restored(aDoc.GetChildValue(aNode, QStringLiteral("Bounds"), WindowBounds::Stored(current, ratio)),
                               current, ratio, screen ? screen->availableGeometry() : current);
    // Bounds whose top-left lies on no screen are skipped and the window keeps its size.
    if (bounds && IsPointOnScreen(bounds->left(), bounds->top())) {
        // Moving first lets a change of screen resolution happen before the size is set.
        move(bounds->topLeft());
        resize(bounds->size());
    }
    // Maximizing after the move and resize leaves those bounds as the size the window returns to.
    if (maximized)
        showMaximized();
    return loaded;
}

// A new profile document is built each time; aWithBackup is passed on to SaveToFile.
void TMainForm::SaveDocumentFile(const QString& aFileName, bool aWithBackup)
{
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    StoreProfile(*document, profile);
    document->SaveToFile(aFileName, aWithBackup);
}

// The box texts go into the model first, so SetDataToProfile writes the current title and comment.
// Window placement is stored in every document, though opening one ignores it.
void TMainForm::StoreProfile(IToolsDocument& aDoc, TToolsNode aNode)
{
    if (TkVORModules* model = FFrame->kVORModules()) {
        Drawing::SetTitle(*model, FTitle->Text());
        Drawing::SetComment(*model, FComment->Text());
    }
    FFrame->SetDataToProfile(&aDoc, aNode);
    aDoc.SetAttribute(aNode, QStringLiteral("PDFA1"), FPDFA1->isChecked());
    StoreWindowPlacement(aDoc, aNode);
}

// Bounds are written only in the normal state, since a minimized or maximized geometry is not the
// one to restore; Maximized is always written.
void TMainForm::StoreWindowPlacement(IToolsDocument& aDoc, TToolsNode aNode)
{
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        aDoc.SetChildValue(aNode, QStringLiteral("Bounds"), WindowBounds::Stored(geometry(), devicePixelRatioF()));
    aDoc.SetChildValue(aNode, QStringLiteral("Maximized"), isMaximized());
    if (!FLastFolder.isEmpty())
        aDoc.SetChildValue(aNode, QStringLiteral("LastFolder"), FLastFolder);
}

// Cancelling the question keeps the window open and skips writing the session.
void TMainForm::closeEvent(QCloseEvent* aEvent)
{
    if (!MayDiscardChanges()) {
        aEvent->ignore();
        return;
    }
    SaveSettingsFile();
    TCustomMainForm::closeEvent(aEvent);
}

// Two modes. If a model exists or no stored session is waiting, a fresh session with the drawing,
// file name and modified flag is written, with a backup. Otherwise the stored document is written
// back with only new placement and the recent list, without a backup, so a drawing that could not
// be loaded survives.
void TMainForm::SaveSettingsFile()
{
    const bool storesDrawing = !FUnloadedSettings || FFrame->kVORModules();
    const IToolsDocumentPtr document = storesDrawing ? NewProfileDocument() : FUnloadedSettings;
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    if (storesDrawing) {
        StoreProfile(*document, profile);
        document->SetChildValue(profile, QStringLiteral("DocumentFile"), FFileName);
        document->SetChildValue(profile, QStringLiteral("Modified"), IsModified());
    } else {
        StoreWindowPlacement(*document, profile);
    }
    // An empty list is not written in the fallback mode, so the stored one stays as it was.
    if (storesDrawing || !FRecentFiles.isEmpty())
        RecentFiles::Write(*document, profile, FRecentFiles);
    document->SaveToFile(SettingsFileName(), storesDrawing);
}

// The question comes before the file dialog, so cancelling it changes nothing.
void TMainForm::actOpenExecute()
{
    if (!MayDiscardChanges())
        return;
    const QString file = QFileDialog::getOpenFileName(this, QString(), FLastFolder,
                                                      Texts::tr("Dokument XML (*.xml);;Wszystkie pliki (*.*)"));
    if (!file.isEmpty())
        OpenDocumentFile(file);
}

// The result reaches MayDiscardChanges: a cancelled or failed save keeps the changes from being
// discarded.
bool TMainForm::actSaveExecute()
{
    if (FFileName.isEmpty())
        return actSaveAsExecute();
    return SaveDocumentAs(FFileName);
}

// Without a model there is nothing to save. The suggested name is the model's Version() for an
// unnamed drawing, otherwise the current file's name.
bool TMainForm::actSaveAsExecute()
{
    if (!FFrame->kVORModules())
        return false;
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Texts::tr("Dokument XML (*.xml)"));
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (!FLastFolder.isEmpty())
        dialog.setDirectory(FLastFolder);
    dialog.selectFile(FFileName.isEmpty() ? FFrame->kVORModules()->Version() : QFileInfo(FFileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveDocumentAs(dialog.selectedFiles().first());
}

// Saves without a backup; failures are shown and return false with the old name and modified state
// kept.
bool TMainForm::SaveDocumentAs(const QString& aFileName)
{
    if (!FFrame->kVORModules())
        return false;
    try {
        SaveDocumentFile(aFileName, false);
    } catch (const std::exception& error) {
        kvMessageBox(TkvApplication::MessageOf(error), QApplication::applicationName(), kvmb::IconError);
        return false;
    }
    FFileName = QFileInfo(aFileName).absoluteFilePath();
    FLastFolder = QFileInfo(aFileName).absolutePath();
    AddRecentFile(FFileName);
    MarkUnmodified();
    ShowNotice(FormatMsg(Texts::tr("Zapisano %s"), {QDir::toNativeSeparators(FFileName)}));
    return true;
}

// Yes saves and returns whether that worked, No discards, and Cancel or closing the box gives
// false.
bool TMainForm::MayDiscardChanges()
{
    if (!IsModified())
        return true;
    const QString name = FFileName.isEmpty() ? Texts::tr("Bez nazwy") : QFileInfo(FFileName).fileName();
    switch (kvMessageBox(FormatMsg(Texts::tr("Rysunek %s ma niezapisane zmiany.\r\nCzy zapisać je teraz?"), {name}),
                         QApplication::applicationName(), kvmb::YesNoCancel | kvmb::IconQuestion,
                         Texts::tr("Zapisz|Odrzuć|Anuluj"))) {
    case kvid::Yes: return actSaveExecute();
    case kvid::No: return true;
    default: return false;
    }
}

// Modified when any of five sources says so: the session flag, the undo stack, either box, or a
// PDF/A-1 state other than at the last save.
bool TMainForm::IsModified() const
{
    return FModifiedOutsideHistory || !FFrame->UndoStack()->isClean() || FTitle->document()->isModified()
           || FComment->document()->isModified() || FPDFA1->isChecked() != FSavedPdfA1;
}

// Each setter may emit a signal that calls UpdateTitle; the last call covers
// FModifiedOutsideHistory, which emits nothing.
void TMainForm::MarkUnmodified()
{
    FFrame->UndoStack()->setClean();
    FTitle->document()->setModified(false);
    FComment->document()->setModified(false);
    FSavedPdfA1 = FPDFA1->isChecked();
    FModifiedOutsideHistory = false;
    UpdateTitle();
}

void TMainForm::UpdateTitle()
{
    const QString name = FFileName.isEmpty() ? Texts::tr("Bez nazwy") : QFileInfo(FFileName).fileName();
    // Qt shows "*" in place of "[*]" while windowModified is set.
    setWindowTitle(name + QStringLiteral("[*] - ") + QApplication::applicationName());
    setWindowModified(IsModified());
}

void TMainForm::AddRecentFile(const QString& aFileName)
{
    FRecentFiles = RecentFiles::Added(FRecentFiles, aFileName);
}

// Runs each time the submenu opens: files no longer found are pruned and named in a notice, then
// the items are rebuilt in list order.
void TMainForm::FillRecentMenu()
{
    const QStringList missing = RecentFiles::Missing(FRecentFiles);
    if (!missing.isEmpty()) {
        for (const QString& file : missing)
            FRecentFiles.removeAll(file);
        QStringList names;
        for (const QString& file : missing)
            names.append(QDir::toNativeSeparators(file));
        ShowNotice(FormatMsg(Texts::tr("Usunięto z ostatnich plików dokumenty, których już nie ma: %s"),
                             {names.join(QStringLiteral(", "))}));
    }
    FRecentMenu->clear();
    for (int i = 0; i < FRecentFiles.size(); ++i) {
        const QString file = FRecentFiles.at(i);
        // The number is the item's key; an "&" of the name is shown as it is.
        const QString name = QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The leading number, starting at 1, is the item's mnemonic.
        QAction* action = FRecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(QDir::toNativeSeparators(file));
        action->setData(file);
        // Checked again on click, since the file may have gone while the menu was open.
        connect(action, &QAction::triggered, this, [this, file] {
            if (!QFileInfo(file).isFile()) {
                FRecentFiles.removeAll(file);
                kvMessageBox(FormatMsg(Texts::tr("Dokument %s już nie istnieje; usunięto go z ostatnich plików."),
                                       {QDir::toNativeSeparators(file)}),
                             QApplication::applicationName(), kvmb::IconWarning);
                return;
            }
            // OpenDocument asks about unsaved changes first.
            OpenDocument(file);
        });
    }
    // An empty list shows one disabled placeholder instead of an empty submenu.
    if (FRecentFiles.isEmpty())
        FRecentMenu->addAction(Texts::tr("(brak)"))->setEnabled(false);
}

void TMainForm::ShowNotice(const QString& aText)
{
    // After ten seconds the message clears, and the messageChanged handler puts the version text
    // back.
    constexpr int NoticeTime = 10000; // ms
    statusBar()->showMessage(aText, NoticeTime);
}

// Accepted when any URL is a local file; otherwise the proposed action is not accepted and the
// drop is refused.
void TMainForm::dragEnterEvent(QDragEnterEvent* aEvent)
{
    for (const QUrl& url : aEvent->mimeData()->urls()) {
        if (url.isLocalFile()) {
            aEvent->acceptProposedAction();
            return;
        }
    }
}

// Only the first local file among the URLs is opened.
void TMainForm::dropEvent(QDropEvent* aEvent)
{
    for (const QUrl& url : aEvent->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        aEvent->acceptProposedAction();
        // Opened after the drop has ended, so that the question about unsaved changes does not
        // hold the program the file came from.
        const QString file = url.toLocalFile();
        // The path is copied into the lambda, since the drop data is gone by the time it runs.
        QTimer::singleShot(0, this, [this, file] { OpenDocument(file); });
        return;
    }
}

// Needs a model that passes ValidateVersion. The printer starts on A4 portrait, with zero margins
// over the full page.
void TMainForm::actPrintExecute()
{
    if (!FFrame->kVORModules() || !FFrame->ValidateVersion())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The pages are A4 at their true size; the user may choose other paper in the dialog.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(FFrame->kVORModules()->Version());
    QPrintPreviewDialog preview(&printer, this);
    // The preview emits paintRequested whenever it must redraw, so PrintTo may run several times
    // per dialog.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TMainForm::PrintTo);
    preview.exec();
}

void TMainForm::PrintTo(QPrinter* aPrinter)
{
    if (TkVORModules* model = FFrame->kVORModules())
        PdfExport::PrintPages(*model, FFrame->PlateDocument(), FTitle->Text(), FComment->Text(), *aPrinter);
    // The plate view is repainted after the pages are drawn.
    FFrame->SVG2Control()->update();
}

// Returns the chosen path, or empty when there is no model, the export is not confirmed or the
// dialog is cancelled. The name starts as the model's Version(), and the chosen folder becomes
// FLastFolder.
QString TMainForm::AskExportFile(const QString& aFilter, const QString& aSuffix)
{
    if (!FFrame->kVORModules() || !ConfirmExport())
        return {};
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(aFilter);
    dialog.setDefaultSuffix(aSuffix);
    if (!FLastFolder.isEmpty())
        dialog.setDirectory(FLastFolder);
    dialog.selectFile(FFrame->kVORModules()->Version());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString file = dialog.selectedFiles().first();
    FLastFolder = QFileInfo(file).absolutePath();
    return file;
}

// A failing check defers to ValidateVersion. Otherwise only warnings need the user's consent;
// DefButton2 makes No the default.
bool TMainForm::ConfirmExport()
{
    TStrings messages;
    if (!FFrame->CheckVersion(messages))
        return FFrame->ValidateVersion();
    const QStringList warnings = MsgKind::Warnings(messages);
    if (warnings.isEmpty())
        return true;
    // A code with warnings (a value still to choose, a module out of its place) is valid, yet
    // perhaps not what can be ordered: the user decides.
    const QString question = FormatMsg(Texts::tr("Uwagi do kodu wersji:\r\n%s\r\n\r\nEksportować mimo to?"),
                                       {warnings.join(QStringLiteral("\r\n"))});
    return kvMessageBox(question, QApplication::applicationName(), kvmb::YesNo | kvmb::DefButton2 | kvmb::IconQuestion)
           == kvid::Yes;
}

// Writes the drawing document first, to the path ImageExport::WithExtension gives for ".xml", then
// the PDF. SaveDocumentFile exceptions are not caught here.
void TMainForm::actExportToPdfExecute()
{
    const QString file = AskExportFile(Texts::tr("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    SaveDocumentFile(ImageExport::WithExtension(file, QStringLiteral(".xml")), false);
    TkVORModules& model = *FFrame->kVORModules();
    if (!PdfExport::ComposePdf(model, FFrame->PlateDocument(), FTitle->Text(), FComment->Text(),
                               FPDFA1->isChecked(), file)) {
        kvMessageBox(FormatMsg(Texts::tr("Błąd podczas generowania pliku:\r\n%s\r\n\r\nZamknij plik w przeglądarce PDF i spróbuj ponownie!"),
                               {file}),
                     QApplication::applicationName(), kvmb::IconError);
        return;
    }
    // The recent list gets the document's path, but FFileName and the modified state stay as they
    // were.
    AddRecentFile(ImageExport::WithExtension(file, QStringLiteral(".xml")));
    // The files are written: a missing viewer is worth a notice, not an error.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        ShowNotice(Texts::tr("Niemożliwe otwarcie pliku PDF, (nie znaleziono systemowej przeglądarki PDF)"));
}

// The format follows the chosen file's suffix; QFileDialog adds "png" when none was typed.
void TMainForm::actExportToImgExecute()
{
    const QString file = AskExportFile(
        Texts::tr("Obraz PNG (*.png);;Grafika wektorowa SVG (*.svg);;Obraz JPEG (*.jpg);;"
                  "Rysunek DXF (*.dxf)"),
        QStringLiteral("png"));
    if (file.isEmpty())
        return;
    // Lower-cased, so "PNG" and "png" are treated alike.
    const QString ending = QFileInfo(file).suffix().toLower();
    if (!QStringList{QStringLiteral("svg"), QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("dxf")}.contains(ending)) {
        kvMessageBox(FormatMsg(Texts::tr("Nieobsługiwany format obrazu: %s\r\nPlik musi mieć rozszerzenie png, jpg, svg lub dxf."),
                               {QFileInfo(file).fileName()}),
                     QApplication::applicationName(), kvmb::IconWarning);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor comes back however the writing ends.
    const std::unique_ptr<void, void (*)(void*)> restoreCursor(this, [](void*) { QApplication::restoreOverrideCursor(); });
    TkVORModules& model = *FFrame->kVORModules();
    // SVG goes through the frame's own export, the other formats through the plate document.
    if (ending == QLatin1StringView("svg"))
        FFrame->DoExportToXML(file);
    else if (ending == QLatin1StringView("jpg"))
        ImageExport::WriteJpegImage(model, FFrame->PlateDocument(), file);
    else if (ending == QLatin1StringView("png"))
        ImageExport::WritePngImage(model, FFrame->PlateDocument(), file);
    else if (ending == QLatin1StringView("dxf"))
        DxfExport::WriteDxf(model, FFrame->PlateDocument(), file);
    // The plate view is repainted after the file is written.
    FFrame->SVG2Control()->update();
}

void TMainForm::actTerminalListExecute()
{
    // The suffix the user picks decides the format; CSV is the default suffix.
    const QString file = AskExportFile(Texts::tr("Lista CSV (*.csv);;Skoroszyt XLSX (*.xlsx)"), QStringLiteral("csv"));
    if (file.isEmpty())
        return;
    TkVORModules& model = *FFrame->kVORModules();
    // A name with another ending gets the list as CSV.
    if (!TerminalList::WriteTerminalList(model, FFrame->PlateDocument(), file))
        TerminalList::WriteTerminalList(model, FFrame->PlateDocument(), ImageExport::WithExtension(file, QStringLiteral(".csv")));
}

void TMainForm::actImportNamesExecute()
{
    if (!FFrame->kVORModules())
        return;
    const QString file = QFileDialog::getOpenFileName(this, QString(), FLastFolder,
                                                      Texts::tr("Lista zacisków (*.csv *.xlsx);;Wszystkie pliki (*.*)"));
    if (file.isEmpty())
        return;
    FLastFolder = QFileInfo(file).absolutePath();
    // The report's lines are joined into one box; more than one line is shown as a warning.
    const QStringList report = FFrame->ImportNames(file);
    kvMessageBox(report.join(QStringLiteral("\r\n")), QApplication::applicationName(),
                 report.size() > 1 ? kvmb::IconWarning : kvmb::IconInformation);
}

void TMainForm::actDocWWWExecute()
{
    // The page pattern follows the program's language, and the family name, lower-cased, fills its
    // %s. Example: "kVOR400" becomes "kvor400".
    const bool polish = kvLocale::CurrentLanguage() == kvLocale::LangPolish;
    // Each installation may point these at its own documentation pages.
    const QString pattern = polish ? kvRegistry::ReadTextSetting(QStringLiteral("DocumentationPagePL"),
                                                                 QStringLiteral("https://kolvex.example/pl/dokumentacja/%s"))
                                   : kvRegistry::ReadTextSetting(QStringLiteral("DocumentationPage"),
                                                                 QStringLiteral("https://kolvex.example/en/documentation/%s"));
    const QString address = FormatMsg(pattern, {FFamily->currentText().toLower()});
    if (!QDesktopServices::openUrl(QUrl(address)))
        kvMessageBox(FormatMsg(Texts::tr("Nie można otworzyć strony dokumentacji:\r\n%s\r\n(nie znaleziono przeglądarki internetowej)"),
                               {address}),
                     QApplication::applicationName(), kvmb::IconWarning);
}

// Deferred to the event loop, so the window and frame are fully set up first. It selects kVOR400,
// builds its drawing, and marks the fresh drawing unmodified, since no user change has happened
// yet.
void TMainForm::QueueDefaultFamily(bool aFitWindow)
{
    QTimer::singleShot(0, this, [this, aFitWindow] {
        FFamily->setCurrentIndex(FFamily->findText(QStringLiteral("kVOR400")));
        // Called directly, since activated does not fire for setCurrentIndex; with no model at
        // this point it asks no question.
        cbVORFamilyChange();
        MarkUnmodified();
        if (aFitWindow)
            FitFirstWindow();
    });
}

// Sizes the window so that the plate shows at a scale of TerminalNameMinPixels to
// TerminalNameSize, plus the window's other parts (chrome). The result is then centred on the
// available area, decoration included; with no fitting size the window is maximized.
void TMainForm::FitFirstWindow()
{
    const QScreen* shown = screen();
    if (!shown || !FFrame->kVORModules())
        return;
    if (QLayout* windowLayout = layout())
        windowLayout->activate();
    const kvor::svg::SvgView* plate = FFrame->SVG2Control();
    const QSize chrome = size() - plate->size();
    // The frame's decoration is known once the window system has placed the window.
    const QSize decoration = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
    const double scale = WindowBounds::TerminalNameMinPixels / WindowBounds::TerminalNameSize;
    const QRect available = shown->availableGeometry();
    // Wide enough for the tool bars in one row: a second row would take height from the plate.
    const auto fitted = WindowBounds::FirstWindowSize(plate->zoom().drawing().size(), scale, chrome,
                                                      minimumSizeHint().expandedTo(QSize(OneRowWidth(), 0)),
                                                      available.size() - decoration);
    if (!fitted) {
        showMaximized();
        return;
    }
    resize(*fitted);
    // Example: an available centre of (960, 520), a fitted 1200x800 and decoration 16x39 give a
    // top-left of (960 - 608, 520 - 419) = (352, 101).
    move(available.center() - QPoint((fitted->width() + decoration.width()) / 2, (fitted->height() + decoration.height()) / 2));
}

// 0 when the variant combo is disabled, hidden or empty; otherwise the selected item's data.
int TMainForm::SelectedStyleVersion() const
{
    if (FStyleVersion->isEnabled() && FStyleVersion->isVisible() && FStyleVersion->currentIndex() >= 0)
        return FStyleVersion->currentData().toInt();
    return 0;
}

void TMainForm::cbVORFamilyChange()
{
    // Another family replaces the drawing: unsaved changes are offered for saving first.
    const TkVORModules* model = FFrame->kVORModules();
    // Only a different family prompts. Refusing the question puts the combos back to the current
    // model.
    if (model && FFamily->currentText() != model->kVORFamily() && !MayDiscardChanges()) {
        ShowModelChoices();
        return;
    }
    FFrame->InitForFamily(FFamily->currentText(), SelectedStyleVersion());
    ShowModelChoices();
}

// Expects a model in the frame. The variant and numbering groups are filled from it and hidden
// when empty.
void TMainForm::ShowModelChoices()
{
    TkVORModules* model = FFrame->kVORModules();
    FFamily->setCurrentIndex(FFamily->findText(model->kVORFamily()));
    TStrings styles;
    // StyleVersions reports whether the family offers a choice at all; each item carries its style
    // value as data, which selection uses.
    const bool choice = model->StyleVersions(styles);
    FStyleVersion->clear();
    for (const TStrings::Item& item : styles.Items())
        FStyleVersion->addItem(item.text, item.object);
    FStyleVersion->setEnabled(choice);
    FStyleVersion->setCurrentIndex(FStyleVersion->findData(model->StyleVersion()));
    for (QAction* shown : std::as_const(FStyleVersionShown))
        shown->setVisible(choice);

    TStrings numbering;
    model->StyleInputOutputs(&numbering);
    FStyleIO->clear();
    FStyleIO->addItems(numbering.Texts());
    // The numbering combo holds descriptions, so the current style is found through its
    // description text.
    FStyleIO->setCurrentIndex(FStyleIO->findText(model->StyleIODesc(model->StyleIO())));
    FStyleIO->setEnabled(FStyleIO->count() > 0);
    for (QAction* shown : std::as_const(FStyleIOShown))
        shown->setVisible(FStyleIO->count() > 0);
}

void TMainForm::cbStyleVersionChange()
{
    FFrame->InitForFamily(FFamily->currentText(), SelectedStyleVersion());
    // A change the user called off (modules the new variant would hide) leaves the old variant shown.
    if (const TkVORModules* model = FFrame->kVORModules()) {
        // Signals are blocked while the combo is set back to the model's actual variant.
        const QSignalBlocker blocker(FStyleVersion);
        FStyleVersion->setCurrentIndex(FStyleVersion->findData(model->StyleVersion()));
    }
}

void TMainForm::cbStyleIOChange()
{
    TkVORModules* model = FFrame->kVORModules();
    if (!model)
        return;
    // The chosen description is turned back into the style string the frame applies.
    FFrame->ApplyStyleIO(model->StyleIOAsString(FStyleIO->currentText()));
}

void TMainForm::actNewExecute()
{
    if (!MayDiscardChanges())
        return;
    // The old drawing is cleared before the default family is queued. That queued step marks the
    // new drawing unmodified and refreshes the title.
    FFrame->Clear();
    ShowNoModel();
    FFileName.clear();
    QueueDefaultFamily();
}

// No family is selected and the variant and numbering groups are hidden, so the window shows no
// choices that belong to a drawing.
void TMainForm::ShowNoModel()
{
    TStrings families;
    TkVORFamilies::DrawingsAvailable(&families);
    FFamily->clear();
    FFamily->addItems(families.Texts());
    FFamily->setCurrentIndex(-1);
    FStyleVersion->clear();
    FStyleVersion->setEnabled(false);
    FStyleIO->clear();
    FStyleIO->setEnabled(false);
    // Both lists are combined into one temporary list for a single pass.
    for (QAction* shown : FStyleVersionShown + FStyleIOShown)
        shown->setVisible(false);
    FTitle->clear();
    FComment->clear();
}

void TMainForm::ShowFrameMessage(const QString& S)
{
    kvMessageBox(S, QApplication::applicationName(), kvmb::OK | kvmb::IconWarning);
}

void TMainForm::ShowMemoHint()
{
    // Switches the shared balloon to the balloon style at the pointer; no code here sets the
    // standard style back.
    FBalloonHint->SetStyle(TBalloonHintStyle::bhsBalloon);
    FBalloonHint->SetCenteredInOwner(false);
    // The hint lists every formatting key; 1500 and 3000 are passed as its timings.
    FFrame->ShowInfoHint(Texts::tr("Tekst formatowany"), FormatTags::FormatKeysHint(), 1500, 3000, QCursor::pos());
}

void TMainForm::UpdateFont()
{
    TCustomMainForm::UpdateFont();
    // The balloon hint's font follows the window's.
    if (FBalloonHint)
        FBalloonHint->SetFont(font());
}

void TMainForm::FormAfterMonitorDpiChanged(int OldDPI, int NewDPI)
{
    TCustomMainForm::FormAfterMonitorDpiChanged(OldDPI, NewDPI);
    // A missing old resolution leaves the widths alone.
    if (OldDPI <= 0)
        return;
    // Design widths are scaled against 96 DPI. Example: at 144 DPI the family combo gets 80 * 144
    // / 96 = 120 pixels.
    for (auto [combo, width] : {std::pair{FFamily, FamilyWidth}, std::pair{FStyleVersion, StyleVersionWidth},
                                std::pair{FStyleIO, StyleIOWidth}})
        combo->setMinimumWidth(width * NewDPI / 96);
}
