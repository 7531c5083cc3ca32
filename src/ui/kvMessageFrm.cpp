/*
 * Builds and runs the program's own message box. kvMessageBox decodes the flag word into a button
 * set, an icon and a default button, fills a TkvMessageForm, centres it on the pointer's monitor
 * and runs it modally; if anything throws, QMessageBox asks instead. Prepare wraps the text, then
 * WindowSize fixes the window size and ButtonLayout places the buttons from its right edge; resize
 * and resolution changes repeat this layout. A one-second timer counts down on the default
 * button's caption and clicks it at zero. Closing the window or pressing Esc presses the rightmost
 * button.
 */
#include "ui/kvMessageFrm.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "ui/GPanel.h"
#include "ui/ResourceImages.h"
#include "ui/gxBalloonHint.h"
#include "ui/kvDataModule.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 14;
constexpr int kImagePanelWidth = 96;
constexpr int kRightPanelWidth = 40;
constexpr int kTopPanelHeight = 20;
constexpr int kBottomPanelHeight = 50;
constexpr int kIconSize = 64;
constexpr int kAutoCloseSeconds = 15;

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(kvMessageFrm)
};

struct TButtonSpec {
    QString Caption;
    int Result;
};

// The buttons of a flag value, from left to right; the last one answers Esc.
QList<TButtonSpec> ButtonsOf(int aFlags)
{
    const TButtonSpec ok{Texts::tr("OK"), kvid::OK};
    const TButtonSpec cancel{Texts::tr("Anuluj"), kvid::Cancel};
    const TButtonSpec abort{Texts::tr("Przerwij"), kvid::Abort};
    const TButtonSpec retry{Texts::tr("Ponów"), kvid::Retry};
    const TButtonSpec ignore{Texts::tr("Ignoruj"), kvid::Ignore};
    const TButtonSpec yes{Texts::tr("Tak"), kvid::Yes};
    const TButtonSpec no{Texts::tr("Nie"), kvid::No};
    // Only bits 0 to 3 choose the buttons. Any value not listed, including kvmb::OK, gives a
    // single OK button, so 0x6 also shows just OK.
    switch (aFlags & 0xF) {
    case kvmb::OKCancel: return {ok, cancel};
    case kvmb::AbortRetryIgnore: return {abort, retry, ignore};
    case kvmb::YesNoCancel: return {yes, no, cancel};
    case kvmb::YesNo: return {yes, no};
    case kvmb::RetryCancel: return {retry, cancel};
    case kvmb::NextCancel: return {{Texts::tr("Dalej"), kvid::OK}, cancel};
    case kvmb::AbortRetry: return {abort, retry};
    case kvmb::AbortIgnore: return {abort, ignore};
    default: return {ok};
    }
}

// The box image of the icon bits, or -1 for no icon.
int IconIndexOf(int aFlags)
{
    // Bits 4 to 7 pick the icon. Values with no case, such as 0x50, show no icon.
    switch (aFlags & 0xF0) {
    case kvmb::IconError: return biError;
    case kvmb::IconQuestion: return biQuestion;
    case kvmb::IconWarning: return biWarning;
    case kvmb::IconInformation: return biInformation;
    case kvmb::IconConfirmation: return biConfirmation;
    default: return -1;
    }
}

// The position of the default button, or -1 when every button is disabled.
int DefaultIndexOf(int aFlags)
{
    // Bits 8 to 11 give the zero-based default position; DefButton1 and unlisted values fall to
    // the first button.
    switch (aFlags & 0xF00) {
    case kvmb::DefButton2: return 1;
    case kvmb::DefButton3: return 2;
    case kvmb::AllDisabled: return -1;
    default: return 0;
    }
}

// A base-coloured, self-filling panel, so all the parts of the box share one background.
QWidget* Panel(const char* aName, QWidget* aParent)
{
    auto* panel = new QWidget(aParent);
    panel->setObjectName(QLatin1String(aName));
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    return panel;
}

// Restores a minimised program and brings it to the front, so that the box is seen.
void BringApplicationToFront()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isMinimized())
            window->showNormal();
    }
    if (QWidget* active = QApplication::activeWindow()) {
        active->raise();
        active->activateWindow();
    }
}

// The plain Qt box with the same text, caption, icon, buttons and default button.
int SystemMessageBox(const QString& aText, const QString& aCaption, int aFlags, const QString& aCustomCaptions)
{
    // Indexed by the TBoxImage order; confirmation has no Qt icon of its own and shows as
    // information.
    static const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Information, QMessageBox::Information};
    const int icon = IconIndexOf(aFlags);
    QMessageBox box(icon < 0 ? QMessageBox::NoIcon : icons[icon], aCaption, aText);
    if (aFlags & kvmb::TaskModal)
        box.setWindowModality(Qt::ApplicationModal);
    const QList<TButtonSpec> specs = ButtonsOf(aFlags);
    const QStringList custom = aCustomCaptions.split(QLatin1Char('|'));
    QList<QAbstractButton*> buttons;
    for (const TButtonSpec& spec : specs) {
        // custom.value yields an empty string past the end, so a short or empty custom list keeps
        // the standard captions.
        const QString caption = custom.value(buttons.size());
        buttons.append(box.addButton(caption.isEmpty() ? spec.Caption : caption, QMessageBox::AcceptRole));
    }
    const int defaultIndex = DefaultIndexOf(aFlags);
    // QMessageBox cannot disable every button, so AllDisabled (index -1) and a default beyond the
    // button count both land on the first button.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.value(defaultIndex < 0 ? 0 : defaultIndex, buttons.first())));
    box.setEscapeButton(buttons.last());
    box.exec();
    const int pressed = int(buttons.indexOf(box.clickedButton()));
    // No recognised click, for example after the window is closed, answers as the last button
    // would, matching the Esc button set just above.
    return pressed < 0 ? specs.last().Result : specs.at(pressed).Result;
}

} // namespace

// Keeps a running column and the result position just after the last space or tab. Once the column
// passes aColumns it inserts CR LF there and recounts the column from the characters that follow.
// With aColumns 5, "ab cd efg" sets the break at 6 when the second space makes column 6; inserting
// there gives "ab cd \r\nefg" and column 8-6-2=0. A line with no blank keeps growing until one
// appears. Existing CR or LF resets the count.
QString WrapText(const QString& aText, int aColumns)
{
    QString result;
    // Room for about one CR LF per aColumns characters; qMax keeps a zero column count from
    // dividing by zero.
    result.reserve(aText.size() + aText.size() / qMax(1, aColumns) * 2);
    int column = 0;
    qsizetype breakAt = -1;
    for (const QChar c : aText) {
        result.append(c);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            column = 0;
            breakAt = -1;
            continue;
        }
        ++column;
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            breakAt = result.size();
        if (column > aColumns && breakAt >= 0) {
            result.insert(breakAt, QLatin1String("\r\n"));
            column = int(result.size() - breakAt - 2);
            breakAt = -1;
        }
    }
    return result;
}

// True only for single-button layouts that have neither an error nor a warning icon. So 0x40
// counts down, while 0x10 (error) and 0x41 (two buttons) do not.
bool kvMessageCountsDown(int aFlags)
{
    const int icon = IconIndexOf(aFlags);
    return ButtonsOf(aFlags).size() == 1 && icon != biError && icon != biWarning;
}

int kvMessageBox(const QString& aText, const QString& aCaption, int aFlags, const QString& aCustomCaptions)
{
    // Any exception while building or running the form falls back to the plain box with the same
    // arguments.
    try {
        TkvMessageForm form;
        form.SetCustomCaptions(aCustomCaptions);
        form.Prepare(aText, aCaption, aFlags);
        BringApplicationToFront();
        // Runs after Prepare, because centring uses the size Prepare has fixed.
        form.CenterOnMouseScreen();
        // Enabled before the count-down starts, so moving the pointer into a border panel can stop
        // it.
        form.SetAutoCloseCancelEnabled(true);
        // An answer nobody read must not be given for the user, nor an error vanish unread.
        if (kvMessageCountsDown(aFlags))
            form.AutoCloseAfterSec(kAutoCloseSeconds);
        // Returns the kvid value stored in FResults for the clicked button, through done().
        return form.exec();
    } catch (...) {
        return SystemMessageBox(aText, aCaption, aFlags, aCustomCaptions);
    }
}

TkvMessageForm::TkvMessageForm(QWidget* aOwner)
    : TkvForm(aOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("kvMessageForm"));
    pnTop = Panel("pnTop", this);
    pnTop->setFixedHeight(kTopPanelHeight);
    pnImage = Panel("pnImage", this);
    pnImage->setFixedWidth(kImagePanelWidth);
    pnRight = Panel("pnRight", this);
    pnRight->setFixedWidth(kRightPanelWidth);
    pnCentral = Panel("pnCentral", this);
    pnBottom = new TGPanel(this);
    pnBottom->setObjectName(QStringLiteral("pnBottom"));
    pnBottom->setFixedHeight(kBottomPanelHeight);
    pnBottom->SetHorizontal(false);
    // The bottom panel is painted vertically from the three colours given here; the values are
    // passed through as they stand.
    pnBottom->SetColor_1(ColorFromBGR(5179392));
    pnBottom->SetColor_2(ColorFromBGR(16776187));
    pnBottom->SetColor_3(ColorFromBGR(16766421));
    pnBottom->SetPercent(8);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(pnImage);
    middle->addWidget(pnCentral, 1);
    middle->addWidget(pnRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnTop);
    layout->addLayout(middle, 1);
    layout->addWidget(pnBottom);

    Image = new QLabel(pnImage);
    Image->setObjectName(QStringLiteral("Image"));
    // Centred horizontally in the 96-pixel image panel: (96-64)/2 = 16.
    Image->setGeometry((kImagePanelWidth - kIconSize) / 2, 0, kIconSize, kIconSize);
    Image->setAlignment(Qt::AlignCenter);
    Image2 = new QLabel(pnImage);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    lblText = new QLabel(pnCentral);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblText->move(0, 0);

    sbCopy = new QToolButton(pnBottom);
    sbCopy->setObjectName(QStringLiteral("sbCopy"));
    sbCopy->setAutoRaise(true);
    sbCopy->setFocusPolicy(Qt::NoFocus);
    sbCopy->setToolTip(Texts::tr("Kopiuj do schowka"));
    sbCopy->resize(kButtonHeight, kButtonHeight);
    connect(sbCopy, &QToolButton::clicked, this, &TkvMessageForm::sbCopyClick);
    for (int i = 0; i < 3; ++i) {
        FButtons[i] = new QPushButton(pnBottom);
        FButtons[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        FButtons[i]->setAutoDefault(false);
        // Each button ends the dialog with the result ButtonLayout last stored for its position,
        // so results follow the current flags.
        connect(FButtons[i], &QPushButton::clicked, this, [this, i] { done(FResults[i]); });
    }

    FBalloonHint = new TgxBalloonHint(this);
    FBalloonHint->setObjectName(QStringLiteral("BalloonHint"));
    FBalloonHint->SetFont(font());

    // Entering any of these border panels stops the count-down (see eventFilter). The central text
    // panel and the buttons themselves are not watched.
    for (QWidget* panel : {pnTop, pnImage, pnRight, static_cast<QWidget*>(pnBottom)})
        panel->installEventFilter(this);
    connect(&FAutoCloseTimer, &QTimer::timeout, this, &TkvMessageForm::CountDownTick);
    // A caption to restore until AutoCloseAfterSec saves the real one.
    FSaveButtonCaption = Texts::tr("OK");
    // Lays out the plain OK box with Flags still 0, so the buttons exist in a known state before
    // Prepare.
    ButtonLayout();
}

TkvMessageForm::~TkvMessageForm() = default;

void TkvMessageForm::Prepare(const QString& aText, const QString& aCaption, int aFlags)
{
    Flags = aFlags;
    setWindowTitle(aCaption);
    // FText keeps CR LF for copying; the label gets LF only, since it shows plain text.
    FText = WrapText(aText);
    QString shown = FText;
    lblText->setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    lblText->adjustSize();
    // The first layout sets captions and visibility. WindowSize then fixes the size, and the
    // second layout places the buttons against that width, since their x positions are measured
    // from the right edge.
    ButtonLayout();
    WindowSize();
    ButtonLayout();
}

void TkvMessageForm::ButtonLayout()
{
    const QList<TButtonSpec> specs = ButtonsOf(Flags);
    const QStringList custom = FCustomCaptions.split(QLatin1Char('|'));
    const int count = int(specs.size());
    const int width = this->width();
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = FButtons[i];
        button->setVisible(i < count);
        if (i >= count)
            continue;
        const QString customCaption = custom.value(i);
        button->setText(customCaption.isEmpty() ? specs.at(i).Caption : customCaption);
        FResults[i] = specs.at(i).Result;
        button->resize(kButtonWidth, kButtonHeight);
    }
    // Three buttons widen to fit their captions (text plus 4) and are set right to left with
    // 4-pixel gaps and a 20-pixel right margin.
    if (count == 3) {
        for (QPushButton* button : FButtons)
            button->resize(qMax(kButtonWidth, button->fontMetrics().horizontalAdvance(button->text()) + 4), kButtonHeight);
        FButtons[2]->move(width - FButtons[2]->width() - 20, kButtonTop);
        FButtons[1]->move(FButtons[2]->x() - 4 - FButtons[1]->width(), kButtonTop);
        FButtons[0]->move(FButtons[1]->x() - 4 - FButtons[0]->width(), kButtonTop);
    } else if (count == 2) {
        // Two fixed-width buttons: for a 377-pixel window the second sits at 282 and the first at
        // 203, 4 pixels apart.
        FButtons[0]->move(width - 2 * kButtonWidth - 24, kButtonTop);
        FButtons[1]->move(width - kButtonWidth - 20, kButtonTop);
    } else {
        FButtons[0]->move(width - kButtonWidth - 20, kButtonTop);
    }
    // The copy button shows only beside a single button, left of it.
    sbCopy->setVisible(count == 1);

    int defaultIndex = DefaultIndexOf(Flags);
    // A default beyond the layout's buttons falls back to the first, as the system box does.
    if (defaultIndex >= count)
        defaultIndex = 0;
    for (int i = 0; i < 3; ++i) {
        // With AllDisabled every button is disabled, and no button is chosen to count down or to
        // take focus.
        FButtons[i]->setEnabled(defaultIndex >= 0);
        FButtons[i]->setDefault(i == defaultIndex);
    }
    FAutoCloseButton = defaultIndex >= 0 ? FButtons[defaultIndex] : nullptr;
    sbCopy->move(FButtons[0]->x() - 4 - sbCopy->width(), kButtonTop);
    // A layout during the count-down (the window was resized) keeps the count on show.
    if (FAutoCloseTimer.isActive() && FAutoCloseButton)
        ShowCountDown();
}

void TkvMessageForm::WindowSize()
{
    // Loads the images first, so the icon and Image2 heights are known before measuring.
    SetImages(ImagePPI());
    const int textWidth = lblText->width();
    const int textBottom = lblText->y() + lblText->height();
    int imageBottom = Image->y() + Image->height();
    if (Image2->isVisibleTo(this))
        imageBottom = Image2->y() + Image2->height();
    // Width is the two side panels plus the wider of the text and room for three buttons: a narrow
    // text gives 96+40+241 = 377.
    const int clientWidth = kImagePanelWidth + kRightPanelWidth + qMax(textWidth, 3 * kButtonWidth + 16);
    // Height adds 8 below the taller of text and images, plus the top and bottom panels: a
    // 30-pixel text beside a 64-pixel icon gives 72+20+50 = 142.
    const int clientHeight = qMax(textBottom + 8, imageBottom + 8) + kTopPanelHeight + kBottomPanelHeight;
    setFixedSize(clientWidth, clientHeight);
}

void TkvMessageForm::SetImages(int NewDPI)
{
    // The icons come from the shared image module, which must already exist.
    KvAssert(kvDM != nullptr, "The image data module must exist before any window");
    const int icon = IconIndexOf(Flags);
    if (icon >= 0)
        Image->setPixmap(kvDM->GetBoxImageList(NewDPI).Pixmap(icon));
    else
        Image->clear();
    if (!FImage2ResName.isEmpty()) {
        QPixmap picture = QPixmap::fromImage(LoadPngResource(FImage2ResName));
        Image2->setPixmap(picture);
        Image2->resize(picture.deviceIndependentSize().toSize());
        // Image2 is centred in the image panel and placed 8 pixels below the icon.
        Image2->move((kImagePanelWidth - Image2->width()) / 2, Image->y() + Image->height() + 8);
        Image2->show();
    }
    sbCopy->setIcon(kvDM->GetIconImageList(NewDPI).Pixmap(iiCopy));
    // The base call records NewDPI as the image resolution; it must come last, after this override
    // has reloaded its images.
    TkvForm::SetImages(NewDPI);
}

void TkvMessageForm::UpdateFont()
{
    TkvForm::UpdateFont();
    // The balloon hint is a separate window and does not inherit the form's font, so it is handed
    // the new one.
    FBalloonHint->SetFont(font());
}

void TkvMessageForm::FormAfterMonitorDpiChanged(int OldDPI, int NewDPI)
{
    TkvForm::FormAfterMonitorDpiChanged(OldDPI, NewDPI);
    // After the base class has refreshed the font and images, the text is measured again and the
    // window is resized and laid out.
    lblText->adjustSize();
    WindowSize();
    ButtonLayout();
}

void TkvMessageForm::AutoCloseAfterSec(int aSeconds)
{
    // Nothing counts down when the time is not positive or no button is enabled.
    if (aSeconds <= 0 || !FAutoCloseButton)
        return;
    // Saved once, so the count can be appended each second without piling up.
    FSaveButtonCaption = FAutoCloseButton->text();
    FCountDown = aSeconds;
    ShowCountDown();
    FAutoCloseTimer.start(1000);
}

void TkvMessageForm::ShowCountDown()
{
    // For example "OK (15)".
    FAutoCloseButton->setText(FormatMsg(QStringLiteral("%s (%d)"), {FSaveButtonCaption, FCountDown}));
}

void TkvMessageForm::CountDownTick()
{
    // Starting from 15 the caption shows 15 through 1, and the tick that reaches 0 clicks, 15
    // seconds after the start.
    if (--FCountDown > 0) {
        ShowCountDown();
        return;
    }
    FAutoCloseTimer.stop();
    FAutoCloseButton->click();
}

void TkvMessageForm::AutoCloseCancel()
{
    if (!FAutoCloseCancelEnabled || !FAutoCloseTimer.isActive())
        return;
    FAutoCloseTimer.stop();
    // Relaying out restores the standard or custom captions, which removes the count.
    ButtonLayout();
}

QPushButton* TkvMessageForm::RightmostButton() const
{
    // Walks from the right and skips hidden buttons, so a two-button box answers with its second
    // button.
    for (int i = 2; i >= 0; --i)
        if (!FButtons[i]->isHidden())
            return FButtons[i];
    return FButtons[0];
}

void TkvMessageForm::reject()
{
    // Esc and closing the window press the rightmost button, when it can be pressed.
    QPushButton* cancel = RightmostButton();
    if (cancel->isEnabled())
        cancel->click();
}

void TkvMessageForm::done(int aResult)
{
    AutoCloseCancel();
    // Stops the timer even when cancelling is disabled, so no later tick can click a closed box.
    FAutoCloseTimer.stop();
    TkvForm::done(aResult);
}

bool TkvMessageForm::event(QEvent* aEvent)
{
    if (aEvent->type() == QEvent::WindowActivate) {
        // On activation the box raises itself and returns focus to the counting or default button.
        raise();
        if (FAutoCloseButton)
            FAutoCloseButton->setFocus();
    }
    return TkvForm::event(aEvent);
}

void TkvMessageForm::showEvent(QShowEvent* aEvent)
{
    TkvForm::showEvent(aEvent);
    // The pointer stays where the user left it: only a click presses a button.
    if (FAutoCloseButton)
        FAutoCloseButton->setFocus();
}

void TkvMessageForm::resizeEvent(QResizeEvent* aEvent)
{
    TkvForm::resizeEvent(aEvent);
    ButtonLayout();
}

bool TkvMessageForm::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Fires only for the watched border panels, as installed in the constructor.
    if (aEvent->type() == QEvent::Enter)
        AutoCloseCancel();
    return TkvForm::eventFilter(aWatched, aEvent);
}

void TkvMessageForm::sbCopyClick()
{
    // Copies the caption and the wrapped text, joined by CR LF, then confirms with a short balloon
    // at the pointer.
    QApplication::clipboard()->setText(FormatMsg(QStringLiteral("%s\r\n%s"), {windowTitle(), FText}));
    FBalloonHint->SetTitle(Texts::tr("Skopiowano do schowka"));
    FBalloonHint->SetDescription(QString());
    FBalloonHint->SetDelay(100);
    FBalloonHint->SetHideAfter(1500);
    FBalloonHint->ShowHint(QCursor::pos());
}
