#include "ui/editor/MainForm.h"

#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"
#include "env/gxVerInfo.h"
#include "env/kvLocale.h"
#include "env/kvRegistry.h"
#include "families/kVORFamilies.h"
#include "model/Format.h"
#include "model/Strings.h"
#include "ui/EditAddressFrm.h"
#include "ui/EditTextFrm.h"
#include "ui/StartIndexFrm.h"
#include "ui/editor/FormatTags.h"
#include "ui/editor/ModulesFrame.h"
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
#include <QMimeData>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QStyle>
#include <QToolBar>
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
constexpr int CommentMaxHeight = 450;

// The boxes' lines each end with a line break when they are stored.
QString WithFinalLineBreak(const QString& aText)
{
    QString text = aText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.isEmpty() ? text : text + QStringLiteral("\r\n");
}

QString WithoutFinalLineBreak(const QString& aText)
{
    QString text = aText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

QLabel* MemoLabel(const QString& aText, QWidget* aParent)
{
    auto* label = new QLabel(aText, aParent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setContentsMargins(0, 8, 0, 0);
    return label;
}

} // namespace

TCustomMainForm::TCustomMainForm(QWidget* aParent) : TkvFormOf<QMainWindow>(aParent)
{
    TkvApplication::SetExceptionHandler([](const QString& aMessage) {
        kvMessageBox(aMessage, QApplication::applicationName(), kvmb::IconError | kvmb::TaskModal);
    });
}

TFormatMemo::TFormatMemo(int aMaxHeight, QWidget* aParent) : QPlainTextEdit(aParent), FMaxHeight(aMaxHeight)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setFocusPolicy(Qt::ClickFocus);
    GrowForLines(1);
    // Deleting lines shrinks the box again; Enter has grown it already by the same measure.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { GrowForLines(std::max(blockCount() - 1, 1)); });
}

QString TFormatMemo::Text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString TFormatMemo::TagOfKey(const QKeyEvent& aEvent)
{
    const bool shift = aEvent.modifiers() & Qt::ShiftModifier;
    switch (aEvent.key()) {
    case Qt::Key_1: return QStringLiteral("h1");
    case Qt::Key_2: return QStringLiteral("h2");
    case Qt::Key_3: return QStringLiteral("h3");
    case Qt::Key_B: return QStringLiteral("b");
    case Qt::Key_I: return QStringLiteral("i");
    case Qt::Key_S: return QStringLiteral("s");
    case Qt::Key_U: return QStringLiteral("u");
    case Qt::Key_Equal: return shift ? QStringLiteral("sup") : QStringLiteral("sub");
    case Qt::Key_Plus: return QStringLiteral("sup");
    case Qt::Key_Less: return QStringLiteral("small");
    case Qt::Key_Greater: return QStringLiteral("large");
    case Qt::Key_Comma: return shift ? QStringLiteral("small") : QString();
    case Qt::Key_Period: return shift ? QStringLiteral("large") : QString();
    default: return {};
    }
}

void TFormatMemo::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Tab || aEvent->key() == Qt::Key_Backtab) {
        aEvent->accept();
        return;
    }
    if (aEvent->modifiers() & Qt::ControlModifier) {
        const QString tag = TagOfKey(*aEvent);
        const bool formattingKey = !tag.isEmpty() || aEvent->key() == Qt::Key_Comma || aEvent->key() == Qt::Key_Period;
        if (formattingKey) {
            if (!tag.isEmpty())
                InsertFormatTag(tag);
            aEvent->accept();
            return;
        }
    } else if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter) {
        GrowForLines(blockCount());
    }
    QPlainTextEdit::keyPressEvent(aEvent);
}

void TFormatMemo::insertFromMimeData(const QMimeData* aSource)
{
    // Pasted or dropped text loses the characters no drawing document may hold.
    if (!aSource->hasText())
        return;
    QMimeData clean;
    clean.setText(WithoutXmlForbidden(aSource->text()));
    QPlainTextEdit::insertFromMimeData(&clean);
}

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

void TFormatMemo::GrowForLines(int aLines)
{
    const int height = (aLines + 2) * fontMetrics().height();
    setFixedHeight(std::min(height, FMaxHeight));
}

void TFormatMemo::enterEvent(QEnterEvent* aEvent)
{
    QPlainTextEdit::enterEvent(aEvent);
    Q_EMIT pointerEntered();
}

void TFormatMemo::leaveEvent(QEvent* aEvent)
{
    QPlainTextEdit::leaveEvent(aEvent);
    Q_EMIT pointerLeft();
}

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
    for (QToolBar* bar : {FDocumentBar, FChoiceBar}) {
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    const auto addAction = [this](QToolBar* aBar, const QString& aCaption, const QString& aHint, TIconImage aIcon,
                                  void (TMainForm::*aExecute)()) {
        QAction* action = aBar->addAction(aCaption);
        // A tool button shows the icon text, which Qt would derive from the caption without its "...".
        action->setIconText(aCaption);
        action->setToolTip(aHint);
        if (kvDM)
            action->setIcon(QIcon(kvDM->IconImageList().Pixmap(aIcon)));
        connect(action, &QAction::triggered, this, aExecute);
        return action;
    };
    FActNew = addAction(FDocumentBar, Texts::tr("Nowy"), Texts::tr("Rozpocznij tworzenie nowego dokumentu"), iiNew,
                        &TMainForm::actNewExecute);
    addAction(FDocumentBar, Texts::tr("Otwórz..."), Texts::tr("Przywróć wersję archiwalną "), iiOpen, &TMainForm::actOpenExecute);
    addAction(FDocumentBar, Texts::tr("Zapisz..."), Texts::tr("Zapisz dokument i wygeneruj PDF"), iiExportToPdf,
              &TMainForm::actExportToPdfExecute);
    addAction(FDocumentBar, Texts::tr("Eksport obrazu..."), Texts::tr("Wygeneruj obraz płyty we/wy"), iiExportToImage,
              &TMainForm::actExportToImgExecute);
    addAction(FDocumentBar, Texts::tr("Lista zacisków..."), Texts::tr("Zapisz listę zacisków płyty we/wy"), iiCopy,
              &TMainForm::actTerminalListExecute);
    FDocumentBar->addSeparator();
    FActUndo = FDocumentBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), Texts::tr("Cofnij"));
    FActUndo->setToolTip(Texts::tr("Cofnij ostatnią zmianę rysunku (Ctrl+Z)"));
    FActUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FActRedo = FDocumentBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), Texts::tr("Ponów"));
    FActRedo->setToolTip(Texts::tr("Ponów cofniętą zmianę rysunku (Ctrl+Y)"));
    FActRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QToolBar* toolBar = FChoiceBar;
    toolBar->addWidget(new QLabel(Texts::tr("Typ:") + QLatin1Char(' '), toolBar));
    FFamily = new QComboBox(toolBar);
    FFamily->setToolTip(Texts::tr("Wybierz typ kVOR"));
    FFamily->setMinimumWidth(FamilyWidth);
    toolBar->addWidget(FFamily);
    FStyleVersion = new QComboBox(toolBar);
    FStyleVersion->setToolTip(Texts::tr("Wybierz wariant symbolu wersji"));
    FStyleVersion->setMinimumWidth(StyleVersionWidth);
    toolBar->addWidget(FStyleVersion);
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(Texts::tr("Styl numeracji:") + QLatin1Char(' '), toolBar));
    FStyleIO = new QComboBox(toolBar);
    FStyleIO->setToolTip(Texts::tr("Wybierz styl numeracji wejść/wyjść"));
    FStyleIO->setMinimumWidth(StyleIOWidth);
    // Room for the longest entries: a family name, a style pattern, a numbering style.
    for (auto [combo, characters] : {std::pair{FFamily, 8}, std::pair{FStyleVersion, 15}, std::pair{FStyleIO, 20}}) {
        combo->setMinimumContentsLength(characters);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    toolBar->addWidget(FStyleIO);
    toolBar->addSeparator();
    addAction(toolBar, Texts::tr("Dokumentacja..."), Texts::tr("Dokumentacja..."), iiDocumentation, &TMainForm::actDocWWWExecute);

    auto* main = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(2);

    auto* top = new QWidget(main);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 4);
    FTitle = new TFormatMemo(QWIDGETSIZE_MAX, top);
    FPDFA1 = new QCheckBox(Texts::tr("PDF/A-1"), top);
    FPDFA1->setChecked(true);
    topLayout->addWidget(MemoLabel(Texts::tr("Dotyczy:"), top), 0, Qt::AlignTop);
    topLayout->addWidget(FTitle, 1, Qt::AlignTop);
    topLayout->addWidget(FPDFA1, 0, Qt::AlignTop | Qt::AlignRight);
    mainLayout->addWidget(top);

    FFrame = new TSVGModulesFrame(main);
    mainLayout->addWidget(FFrame, 1);

    auto* bottom = new QWidget(main);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    FComment = new TFormatMemo(CommentMaxHeight, bottom);
    bottomLayout->addWidget(MemoLabel(Texts::tr("Uwagi:"), bottom), 0, Qt::AlignTop);
    bottomLayout->addWidget(FComment, 1, Qt::AlignTop);
    mainLayout->addWidget(bottom);
    setCentralWidget(main);
    // At first start the window takes most of the screen, so that the plate is readable; wide
    // enough in any case that the whole tool bar shows, family and numbering choices included.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const QSize area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().size();
    resize(std::max(area.width() * 4 / 5, toolBar->sizeHint().width() + 8), area.height() * 4 / 5);

    QString title, major, minor, build;
    gxVerInfo::AppVersionStrings(title, major, minor, build);
    statusBar()->showMessage(FormatMsg(Texts::tr("Vemra ver. %s.%s.%s"), {major, minor, build}));
    statusBar()->addPermanentWidget(new TZoomStatus(FFrame->SVG2Control(), statusBar()));

    FFrame->SetEditable(true);
    FFrame->SetBalloonHint(FBalloonHint);
    FFrame->SetOnEditText([](TSVGModulesFrame*, const QString& aID, QString& aText, const std::function<void()>& aDefault) {
        return TEditTextForm::Execute(aID, aText, aDefault);
    });
    FFrame->SetOnEditAddress([](TSVGModulesFrame*, const QString& aID, QString& aPrompt, QString& aName, int& aNo) {
        return TEditAddressForm::Execute(aID, aPrompt, aName, aNo);
    });
    FFrame->SetOnEditStart([](TSVGModulesFrame*, int aSlot, int& aStartIndexI, int& aStartIndexO) {
        return TStartIndexForm::Execute(aSlot, aStartIndexI, aStartIndexO);
    });
    FFrame->SetOnShowMessage([this](const QString& S) { ShowFrameMessage(S); });
    QUndoStack* history = FFrame->UndoStack();
    FActUndo->setEnabled(history->canUndo());
    FActRedo->setEnabled(history->canRedo());
    connect(FActUndo, &QAction::triggered, history, &QUndoStack::undo);
    connect(FActRedo, &QAction::triggered, history, &QUndoStack::redo);
    connect(history, &QUndoStack::canUndoChanged, FActUndo, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, FActRedo, &QAction::setEnabled);
    connect(FFrame, &TSVGModulesFrame::drawingRestored, this, &TMainForm::ShowModelChoices);

    ShowNoModel();

    connect(FFamily, &QComboBox::activated, this, &TMainForm::cbVORFamilyChange);
    connect(FStyleVersion, &QComboBox::activated, this, &TMainForm::cbStyleVersionChange);
    connect(FStyleIO, &QComboBox::activated, this, &TMainForm::cbStyleIOChange);
    for (TFormatMemo* memo : {FTitle, FComment}) {
        connect(memo, &TFormatMemo::pointerEntered, this, &TMainForm::ShowMemoHint);
        connect(memo, &TFormatMemo::pointerLeft, FFrame, &TSVGModulesFrame::CancelInfoHint);
    }
    CenterOnMouseScreen();
}

TMainForm::~TMainForm()
{
    FFrame->CancelInfoHint();
}

void TMainForm::resizeEvent(QResizeEvent* aEvent)
{
    TCustomMainForm::resizeEvent(aEvent);
    ArrangeToolBars();
}

void TMainForm::ArrangeToolBars()
{
    // A little room for the layout's margins between the bars.
    constexpr int Slack = 8;
    const bool oneRow = width() >= FDocumentBar->sizeHint().width() + FChoiceBar->sizeHint().width() + Slack;
    if (toolBarBreak(FChoiceBar) != oneRow)
        return;
    if (oneRow)
        removeToolBarBreak(FChoiceBar);
    else
        insertToolBarBreak(FChoiceBar);
}

void TMainForm::showEvent(QShowEvent* aEvent)
{
    TCustomMainForm::showEvent(aEvent);
    if (!FShown) {
        FShown = true;
        InitData();
    }
}

void TMainForm::InitData()
{
    const QString settings = SettingsFileName();
    if (QFileInfo::exists(settings) || QFileInfo::exists(BackupFileName(settings)))
        LoadSettingsFile();
    else
        QueueDefaultFamily();
}

void TMainForm::LoadSettingsFile()
{
    const IToolsDocumentPtr document = LoadProfileDocument(SettingsFileName());
    // Until its drawing is shown, closing writes the stored one back: a drawing this version
    // cannot load is never replaced by an empty one.
    FUnloadedSettings = document;
    if (const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile")))
        ApplyProfile(*document, profile, true);
    if (FFrame->kVORModules())
        FUnloadedSettings.reset();
}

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

void TMainForm::LoadDocumentFile(const QString& aFileName, bool aWithPlacement)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile"));
    if (profile)
        ApplyProfile(*document, profile, aWithPlacement);
}

void TMainForm::ApplyProfile(IToolsDocument& aDoc, TToolsNode aNode, bool aWithPlacement)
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
        FPDFA1->setChecked(aDoc.GetAttribute(aNode, QStringLiteral("PDFA1"), true));
        FTitle->setPlainText(WithoutFinalLineBreak(FFrame->kVORModules()->Title()));
        FComment->setPlainText(WithoutFinalLineBreak(FFrame->kVORModules()->Comment()));
        ShowModelChoices();
    }
    if (!aWithPlacement)
        return;
    const QString folder = aDoc.GetChildValue(aNode, QStringLiteral("LastFolder"), QString());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FLastFolder = folder;
    const bool maximized = aDoc.GetChildValue(aNode, QStringLiteral("Maximized"), false);
    const QRect current = geometry();
    const qreal ratio = devicePixelRatioF();
    const QScreen* screen = this->screen();
    const auto bounds =
        WindowBounds::Restored(aDoc.GetChildValue(aNode, QStringLiteral("Bounds"), WindowBounds::Stored(current, ratio)),
                               current, ratio, screen ? screen->availableGeometry() : current);
    if (bounds && IsPointOnScreen(bounds->left(), bounds->top())) {
        // Moving first lets a change of screen resolution happen before the size is set.
        move(bounds->topLeft());
        resize(bounds->size());
    }
    if (maximized)
        showMaximized();
}

void TMainForm::SaveDocumentFile(const QString& aFileName, bool aWithBackup)
{
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    StoreProfile(*document, profile);
    document->SaveToFile(aFileName, aWithBackup);
}

void TMainForm::StoreProfile(IToolsDocument& aDoc, TToolsNode aNode)
{
    if (TkVORModules* model = FFrame->kVORModules()) {
        model->SetTitle(WithFinalLineBreak(FTitle->Text()));
        model->SetComment(WithFinalLineBreak(FComment->Text()));
    }
    FFrame->SetDataToProfile(&aDoc, aNode);
    aDoc.SetAttribute(aNode, QStringLiteral("PDFA1"), FPDFA1->isChecked());
    StoreWindowPlacement(aDoc, aNode);
}

void TMainForm::StoreWindowPlacement(IToolsDocument& aDoc, TToolsNode aNode)
{
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        aDoc.SetChildValue(aNode, QStringLiteral("Bounds"), WindowBounds::Stored(geometry(), devicePixelRatioF()));
    aDoc.SetChildValue(aNode, QStringLiteral("Maximized"), isMaximized());
    if (!FLastFolder.isEmpty())
        aDoc.SetChildValue(aNode, QStringLiteral("LastFolder"), FLastFolder);
}

void TMainForm::closeEvent(QCloseEvent* aEvent)
{
    SaveSettingsFile();
    TCustomMainForm::closeEvent(aEvent);
}

void TMainForm::SaveSettingsFile()
{
    if (!FUnloadedSettings || FFrame->kVORModules()) {
        SaveDocumentFile(SettingsFileName(), true);
        return;
    }
    const TToolsNode profile = FUnloadedSettings->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    StoreWindowPlacement(*FUnloadedSettings, profile);
    FUnloadedSettings->SaveToFile(SettingsFileName(), false);
}

void TMainForm::actOpenExecute()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), FLastFolder,
                                                      Texts::tr("Dokument XML (*.xml);;Wszystkie pliki (*.*)"));
    if (file.isEmpty())
        return;
    FLastFolder = QFileInfo(file).absolutePath();
    LoadDocumentFile(file, false);
}

QString TMainForm::AskExportFile(const QString& aFilter, const QString& aSuffix)
{
    if (!FFrame->kVORModules() || !FFrame->ValidateVersion())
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
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        kvMessageBox(Texts::tr("Niemożliwe otwarcie pliku PDF, (nie znaleziono systemowej przeglądarki PDF)"),
                     QApplication::applicationName(), kvmb::IconError);
}

void TMainForm::actExportToImgExecute()
{
    const QString file = AskExportFile(
        Texts::tr("Portable Network Graphics (*.png);;Scalable Vector Graphics (*.svg);;JPEG Image File (*.jpg);;"
                  "Drawing Exchange Format (*.dxf)"),
        QStringLiteral("png"));
    if (file.isEmpty())
        return;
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
    if (ending == QLatin1StringView("svg"))
        FFrame->DoExportToXML(file);
    else if (ending == QLatin1StringView("jpg"))
        ImageExport::WriteJpegImage(model, FFrame->PlateDocument(), file);
    else if (ending == QLatin1StringView("png"))
        ImageExport::WritePngImage(model, FFrame->PlateDocument(), file);
    else if (ending == QLatin1StringView("dxf"))
        DxfExport::WriteDxf(model, FFrame->PlateDocument(), file);
    FFrame->SVG2Control()->update();
}

void TMainForm::actTerminalListExecute()
{
    const QString file = AskExportFile(Texts::tr("Lista CSV (*.csv);;Skoroszyt XLSX (*.xlsx)"), QStringLiteral("csv"));
    if (file.isEmpty())
        return;
    TkVORModules& model = *FFrame->kVORModules();
    // A name with another ending gets the list as CSV.
    if (!TerminalList::WriteTerminalList(model, FFrame->PlateDocument(), file))
        TerminalList::WriteTerminalList(model, FFrame->PlateDocument(), ImageExport::WithExtension(file, QStringLiteral(".csv")));
}

void TMainForm::actDocWWWExecute()
{
    const bool polish = kvRegistry::ReadIntegerSetting(QStringLiteral("Locale"), kvLocale::LangPolish) == kvLocale::LangPolish;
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

void TMainForm::QueueDefaultFamily()
{
    QTimer::singleShot(0, this, [this] {
        FFamily->setCurrentIndex(FFamily->findText(QStringLiteral("kVOR400")));
        cbVORFamilyChange();
    });
}

int TMainForm::SelectedStyleVersion() const
{
    if (FStyleVersion->isEnabled() && FStyleVersion->isVisible() && FStyleVersion->currentIndex() >= 0)
        return FStyleVersion->currentData().toInt();
    return 0;
}

void TMainForm::cbVORFamilyChange()
{
    FFrame->InitForFamily(FFamily->currentText(), SelectedStyleVersion());
    ShowModelChoices();
}

void TMainForm::ShowModelChoices()
{
    TkVORModules* model = FFrame->kVORModules();
    FFamily->setCurrentIndex(FFamily->findText(model->kVORFamily()));
    TStrings styles;
    const bool choice = model->StyleVersions(styles);
    FStyleVersion->clear();
    for (const TStrings::Item& item : styles.Items())
        FStyleVersion->addItem(item.text, item.object);
    FStyleVersion->setEnabled(choice);
    FStyleVersion->setCurrentIndex(FStyleVersion->findData(model->StyleVersion()));

    TStrings numbering;
    model->StyleInputOutputs(&numbering);
    FStyleIO->clear();
    FStyleIO->addItems(numbering.Texts());
    FStyleIO->setCurrentIndex(FStyleIO->findText(model->StyleIODesc(model->StyleIO())));
    FStyleIO->setEnabled(FStyleIO->count() > 0);
}

void TMainForm::cbStyleVersionChange()
{
    FFrame->InitForFamily(FFamily->currentText(), SelectedStyleVersion());
    // A change the user called off (modules the new variant would hide) leaves the old variant shown.
    if (const TkVORModules* model = FFrame->kVORModules()) {
        const QSignalBlocker blocker(FStyleVersion);
        FStyleVersion->setCurrentIndex(FStyleVersion->findData(model->StyleVersion()));
    }
}

void TMainForm::cbStyleIOChange()
{
    TkVORModules* model = FFrame->kVORModules();
    if (!model)
        return;
    FFrame->ApplyStyleIO(model->StyleIOAsString(FStyleIO->currentText()));
}

void TMainForm::actNewExecute()
{
    if (FFrame->kVORModules()
        && kvMessageBox(Texts::tr("Aktualne ustawienia zostaną usunięte! Kontynować?"), windowTitle(),
                        kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning)
               != kvid::Yes)
        return;
    FFrame->Clear();
    ShowNoModel();
    QueueDefaultFamily();
}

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
    FTitle->clear();
    FComment->clear();
}

void TMainForm::ShowFrameMessage(const QString& S)
{
    kvMessageBox(S, windowTitle(), kvmb::OK | kvmb::IconWarning);
}

void TMainForm::ShowMemoHint()
{
    FBalloonHint->SetStyle(TBalloonHintStyle::bhsBalloon);
    FBalloonHint->SetCenteredInOwner(false);
    const QString crlf = QStringLiteral("\r\n");
    const QString text = Texts::tr("(Ctrl + B), <b>...</b> - pogrubienie") + crlf + Texts::tr("(Ctrl + I), <i>...</i> - kursywa") + crlf
                         + Texts::tr("(Ctrl + U), <ins>...</ins> - podkreślenie") + crlf
                         + Texts::tr("(Ctrl + S), <del>...</del> - przekreślenie") + crlf
                         + Texts::tr("(Ctrl + Shift + =), <sub>...</sub> - indeks dolny") + crlf
                         + Texts::tr("(Ctrl + Shift + +), <sup>...</sup> - indeks górny") + crlf;
    FFrame->ShowInfoHint(Texts::tr("Tekst formatowany"), text, 1500, 3000, QCursor::pos());
}

void TMainForm::UpdateFont()
{
    TCustomMainForm::UpdateFont();
    if (FBalloonHint)
        FBalloonHint->SetFont(font());
}

void TMainForm::FormAfterMonitorDpiChanged(int OldDPI, int NewDPI)
{
    TCustomMainForm::FormAfterMonitorDpiChanged(OldDPI, NewDPI);
    if (OldDPI <= 0)
        return;
    for (auto [combo, width] : {std::pair{FFamily, FamilyWidth}, std::pair{FStyleVersion, StyleVersionWidth},
                                std::pair{FStyleIO, StyleIOWidth}})
        combo->setMinimumWidth(width * NewDPI / 96);
}
