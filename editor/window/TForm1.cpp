#include "editor/window/TForm1.h"

#include "common/FmxUtils.h"
#include "common/platform/Platform.h"
#include "common/ui/MenuKeyPriority.h"
#include "common/ui/StatusBarHints.h"
#include "common/ui/TypingLimit.h"
#include "common/ui/WindowPlacement.h"
#include "editor/project/ProjectCommands.h"
#include "editor/project/ProjectWriter.h"
#include "editor/window/ButtonPictures.h"
#include "editor/window/TAboutBox.h"
#include "editor/window/TXYForm.h"
#include "editor/workspace/Preview.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImageReader>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <stdexcept>
#include <string>

namespace ruvel {

namespace {

const QString kImageTitle = QStringLiteral("Ruvel - Select Image File");
const QString kImageFilter = QStringLiteral("GIF Files(*.gif)|*.gif|JPEG Files(*.jpg)|*.jpg");
const QString kSoundTitle = QStringLiteral("Ruvel - Select Sound File");
const QString kSoundFilter = QStringLiteral("AU Files(*.au)|*.au");
const QString kColorFailed = QStringLiteral("Color dialog failed to load.");
const QString kHelpFile = QStringLiteral("Ruvel.hlp");
const QString kNewImageCaption = QStringLiteral("Select Directory - New Image Animation");
const QString kNewTextCaption = QStringLiteral("Select Directory - New Text Animation");
const QString kAddImagesTitle = QStringLiteral("Ruvel - Add Image Files");
const QString kSaveChangesQuestion = QStringLiteral("Save changes to the current animation?");

constexpr int kClientWidth = 643;
constexpr int kClientHeight = 404;
// On a screen this wide the window opens maximized.
constexpr int kSmallScreenWidth = 640;

QColor toQColor(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorValue toColorValue(const QColor &color)
{
    return ColorValue(color.red()) + 256u * ColorValue(color.green()) +
           65536u * ColorValue(color.blue());
}

// A location dialog that a failed preview left open is modeless and may lie behind the
// editor; showing it modally as it is would start a modal loop that neither blocks the editor
// nor brings the dialog to the front. Hidden first, it comes back modal and in front, with
// what was typed into it.
void showModally(QDialog *dialog)
{
    if (dialog->isVisible())
        dialog->hide();
    dialog->exec();
}

// Sets one palette role in every colour group, so disabled and inactive states show it too.
void setRoleColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

// A read-only field too narrow for its text shows the whole text as its tooltip.
void showWholeTextWhenCut(QLineEdit *edit)
{
    const QMargins margins = edit->textMargins();
    int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    if (edit->hasFrame())
        room -= 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const bool cut = edit->fontMetrics().horizontalAdvance(edit->text()) > room;
    edit->setToolTip(cut ? edit->text() : QString());
}

// A readable image: a regular file (a FIFO would block the reader) in a format Qt reads.
bool isReadableImage(const QString &path)
{
    return QFileInfo(path).isFile() && QImageReader(path).canRead();
}

// The local files a drag brings, in its order; empty when it brings anything else.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files << QDir::toNativeSeparators(url.toLocalFile());
    }
    return files;
}

// The colour value held by an edit whose background shows a chosen colour.
const char *const kColorValueProperty = "colorValue";

ColorValue heldColor(const QWidget *widget)
{
    return widget->property(kColorValueProperty).value<ColorValue>();
}

// The context as given, once every part of it is known to be set: a window without its
// services, record, dialogs or hooks is a fault of the program, not a state to go on in.
const EditorContext &complete(const EditorContext &context)
{
    const ui::Services &s = context.services;
    const std::pair<bool, const char *> parts[] = {
        {s.boxes && s.files && s.colors && s.fonts && s.shell && s.pause, "a service"},
        {context.record != nullptr, "the record"},
        {context.nnLocationDialog && context.mieLocationDialog, "a location dialog"},
        {bool(context.editorClosed), "editorClosed"},
        {bool(context.exitProgram), "exitProgram"},
        {bool(context.openDirectoryDialog), "openDirectoryDialog"},
        {bool(context.showHelp), "showHelp"},
        {bool(context.screenWidth), "screenWidth"}};
    for (const auto &[set, name] : parts)
        if (!set)
            throw std::invalid_argument(std::string("The editor window's context lacks ") + name);
    return context;
}

} // namespace

TForm1::TForm1(const EditorContext &context, QWidget *parent)
    : QMainWindow(parent), context_(complete(context)), ui(std::make_unique<::Ui::TForm1>()),
      record_(context.record), OpenDialog1(*context.services.files, this)
{
    ui->setupUi(this);
    setupControls();
    connectHandlers();
    FormCreate();
    markUnchanged();
}

TForm1::~TForm1()
{
    // The children go after this body; their last events need not pass through here.
    qApp->removeEventFilter(this);
}

void TForm1::setupControls()
{
    using pictures::Picture;
    const std::pair<QToolButton *, Picture> tools[] = {
        {ui->NewImageBtn, Picture::NewImage}, {ui->NewTextBtn, Picture::NewText},
        {ui->OpenBtn, Picture::Open},         {ui->SaveBtn, Picture::Save},
        {ui->NNBtn, Picture::Netscape},       {ui->MIEBtn, Picture::Explorer},
        {ui->HelpBtn, Picture::Help}};
    for (const auto &[button, picture] : tools)
        button->setIcon(pictures::toolIcon(picture, 20));
    // The New buttons stay down while the output directory dialog is open.
    ui->NewImageBtn->setCheckable(true);
    ui->NewTextBtn->setCheckable(true);

    const std::pair<QAbstractButton *, Picture> buttons[] = {
        {ui->CloseCurAnimBtn, Picture::Close}, {ui->SpeedButton1, Picture::Color},
        {ui->SpeedButton2, Picture::Color},    {ui->SpeedButton4, Picture::Image},
        {ui->OpenImageBtn, Picture::Image},    {ui->OpenSoundBtn, Picture::Sound},
        {ui->OpenSoundBtn1, Picture::Sound},   {ui->FontBtn, Picture::Font},
        {ui->ImageBtn, Picture::View},         {ui->SoundBtn, Picture::Play},
        {ui->SoundBtn2, Picture::Play},        {ui->XYBtn, Picture::Coordinates},
        {ui->PreviousBtn, Picture::Previous},  {ui->NextBtn, Picture::Next}};
    for (const auto &[button, picture] : buttons)
        button->setIcon(pictures::buttonIcon(picture, 16));

    // The alignment box shows "top" without any entry being picked.
    ui->AlignmentComboBox->setCurrentIndex(-1);
    ui->AlignmentComboBox->setEditText(defaults::Alignment);
    // The limits are for typing; what the program puts into a field (a value read from a
    // project file, a stored frame) stays whole, however long.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        ui::keepWholeTexts(edit);
    const std::pair<QLineEdit *, int> typingLimits[] = {
        {ui->AppletWidth, limits::AppletWidth},
        {ui->AppletHeight, limits::AppletHeight},
        {ui->HSpacing, limits::HSpacing},
        {ui->VSpacing, limits::VSpacing},
        {ui->AlignmentComboBox->lineEdit(), limits::Alignment},
        {ui->RepeatTime, limits::RepeatTime},
        {ui->StopTime, limits::StopTime},
        {ui->ImageDelay, limits::ImageDelay},
        {ui->XPos, limits::XPos},
        {ui->YPos, limits::YPos},
        {ui->CharWidth, limits::CharWidth},
        {ui->TextDelay, limits::TextDelay}};
    for (const auto &[edit, limit] : typingLimits)
        ui::limitTyping(edit, limit);
    // Values are kept exactly as typed: no completion rewrites them.
    for (QComboBox *box : {ui->AlignmentComboBox, ui->MultiColorComboBox, ui->FontStyleComboBox})
        box->setCompleter(nullptr);

    applyEditColor(ui->AppletBackColor, kSilver);
    applyEditColor(ui->PageBackColor, kSilver);
    // The two workspace fields read like labels; a path too long for them shows whole as
    // their tooltip.
    for (QLineEdit *edit : {ui->UserDirectory, ui->HTMLFile}) {
        setRoleColor(edit, QPalette::Base, palette().color(QPalette::Window));
        connect(edit, &QLineEdit::textChanged, edit, [edit] { showWholeTextWhenCut(edit); });
    }
    // Image files dropped anywhere on the window are added as frames.
    setAcceptDrops(true);

    ui->UpDown1->setRange(defaults::CharWidthMin, defaults::CharWidthMax);
    ui->UpDown1->setBuddy(ui->CharWidth);

    // The first field takes the focus, not the first button (which would be Exit).
    ui->AppletWidth->setFocus();

    const QFont textFont(defaults::FontName, defaults::FontSize);
    ui->Applet_Text->setFont(textFont);
    FontDialog1Choice_ = {textFont, QColor(Qt::black)};
}

void TForm1::connectHandlers()
{
    // Every handler runs inside the guard: an error ends only that action, in the error box.
    ui::MessageBoxes &boxes = *context_.services.boxes;
    const auto click = [this, &boxes](QAbstractButton *button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, ui::guarded(boxes, this, handler));
    };
    const auto menu = [this, &boxes](QAction *action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, ui::guarded(boxes, this, handler));
    };
    const auto edited = [this, &boxes](QLineEdit *edit, void (TForm1::*handler)()) {
        connect(edit, &QLineEdit::textChanged, this, ui::guarded(boxes, this, handler));
    };

    click(ui->NewImageBtn, &TForm1::NewImageMenuClick);
    menu(ui->NewImageMenu, &TForm1::NewImageMenuClick);
    click(ui->NewTextBtn, &TForm1::NewTextMenuClick);
    menu(ui->NewTextMenu, &TForm1::NewTextMenuClick);
    click(ui->OpenBtn, &TForm1::OpenBtnClick);
    menu(ui->OpenMenu, &TForm1::OpenBtnClick);
    menu(ui->AddImagesMenu, &TForm1::AddImagesMenuClick);
    click(ui->SaveBtn, &TForm1::SaveBtnClick);
    menu(ui->SaveMenu, &TForm1::SaveBtnClick);
    click(ui->NNBtn, &TForm1::NNBtnClick);
    menu(ui->NNMenu, &TForm1::NNBtnClick);
    click(ui->MIEBtn, &TForm1::MIEBtnClick);
    menu(ui->MIEMenu, &TForm1::MIEBtnClick);
    menu(ui->WebMenu, &TForm1::WebMenuClick);
    click(ui->HelpBtn, &TForm1::HelpBtnClick);
    menu(ui->Contents1, &TForm1::Contents1Click);
    menu(ui->About1, &TForm1::About1Click);
    click(ui->ExitBtn, &TForm1::ExitBtnClick);
    menu(ui->Exit1, &TForm1::ExitBtnClick);
    menu(ui->NNSettingMenu, &TForm1::NNSettingMenuClick);
    menu(ui->MIESettingMenu, &TForm1::MIESettingMenuClick);
    connect(ui->CloseCurAnimBtn, &QPushButton::clicked, this, &QWidget::close);

    click(ui->SpeedButton1, &TForm1::SpeedButton1Click);
    click(ui->SpeedButton2, &TForm1::OpenColorBtn1Click);
    click(ui->SpeedButton4, &TForm1::OpenImageBtn1Click);
    click(ui->OpenImageBtn, &TForm1::OpenImageBtn2Click);
    click(ui->OpenSoundBtn, &TForm1::OpenSoundBtnClick);
    click(ui->OpenSoundBtn1, &TForm1::OpenSoundBtnClick);
    click(ui->FontBtn, &TForm1::FontBtnClick);
    click(ui->ImageBtn, &TForm1::ImageBtnClick);
    click(ui->SoundBtn, &TForm1::SoundBtnClick);
    click(ui->SoundBtn2, &TForm1::SoundBtn2Click);
    click(ui->XYBtn, &TForm1::XYBtnClick);
    click(ui->PreviousBtn, &TForm1::PreviousBtnClick);
    click(ui->NextBtn, &TForm1::NextBtnClick);

    edited(ui->ImageFile, &TForm1::ImageFileChange);
    edited(ui->SoundFile, &TForm1::SoundFileChange);
    edited(ui->TextSoundFile, &TForm1::TextSoundFileChange);
    edited(ui->Applet_Text, &TForm1::Applet_TextChange);
}

void TForm1::FormCreate()
{
    hints_ = new ui::StatusBarHints(this, ui->StatusBar);
    new ui::MenuKeyPriority(this);
    // The exit checks watch every field's focus; the filter keeps to this window's fields.
    qApp->installEventFilter(this);

    EnableImageGroup(false, kGray);
    EnableTextGroup(false, kGray);

    record_->resetForNewWindow();
    blankFrame_ = {};
    PageColorText_.clear();

    EnableOutputCommands(false);

    ui->ClientArea->setFixedSize(kClientWidth, kClientHeight);
    if (context_.screenWidth() == kSmallScreenWidth) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(sizeHint());
    ui::centreOnScreen(this);
}

// Group operations

void TForm1::DisableFileCommands()
{
    for (QWidget *button : {ui->NewImageBtn, ui->NewTextBtn, ui->OpenBtn, ui->SaveBtn})
        button->setEnabled(false);
    for (QAction *item : {ui->NewImageMenu, ui->NewTextMenu, ui->OpenMenu, ui->SaveMenu})
        item->setEnabled(false);
}

void TForm1::EnableImageGroup(bool enabled, ColorValue captionColor)
{
    setRoleColor(ui->AppletImagesGroupBox, QPalette::WindowText, toQColor(captionColor));
    setRoleColor(ui->AppletImagesGroupBox, QPalette::Text, toQColor(captionColor));
    for (QWidget *control :
         {static_cast<QWidget *>(ui->ImageFile), static_cast<QWidget *>(ui->SoundFile),
          static_cast<QWidget *>(ui->ImageDelay), static_cast<QWidget *>(ui->XPos),
          static_cast<QWidget *>(ui->YPos), static_cast<QWidget *>(ui->OpenImageBtn),
          static_cast<QWidget *>(ui->OpenSoundBtn), static_cast<QWidget *>(ui->PreviousBtn),
          static_cast<QWidget *>(ui->NextBtn), static_cast<QWidget *>(ui->XYBtn)})
        control->setEnabled(enabled);
    ui->AddImagesMenu->setEnabled(enabled);
}

void TForm1::EnableTextGroup(bool enabled, ColorValue captionColor)
{
    ui->Applet_Text->clear();
    ui->TextSoundFile->clear();
    setRoleColor(ui->AppletTextGroupBox, QPalette::WindowText, toQColor(captionColor));
    setRoleColor(ui->AppletTextGroupBox, QPalette::Text, toQColor(captionColor));
    // Until a font is chosen the text takes its colour from the group.
    if (!textHasOwnFont_)
        setTextFontColor(toQColor(captionColor));
    for (QWidget *control :
         {static_cast<QWidget *>(ui->Applet_Text), static_cast<QWidget *>(ui->TextSoundFile),
          static_cast<QWidget *>(ui->MultiColorComboBox),
          static_cast<QWidget *>(ui->FontStyleComboBox), static_cast<QWidget *>(ui->TextDelay),
          static_cast<QWidget *>(ui->ETHCheckBox), static_cast<QWidget *>(ui->ETVCheckBox),
          static_cast<QWidget *>(ui->FontBtn), static_cast<QWidget *>(ui->CharWidth),
          static_cast<QWidget *>(ui->UpDown1), static_cast<QWidget *>(ui->OpenSoundBtn1)})
        control->setEnabled(enabled);
}

void TForm1::EnableOutputCommands(bool enabled)
{
    ui->MIEBtn->setEnabled(enabled);
    ui->NNBtn->setEnabled(enabled);
    ui->NNMenu->setEnabled(enabled);
    ui->MIEMenu->setEnabled(enabled);
    ui->WebMenu->setEnabled(enabled);
    ui->SaveBtn->setEnabled(enabled);
    ui->SaveMenu->setEnabled(enabled);
}

// Hints and exit checks

void TForm1::ShowHint(const QString &hint)
{
    hints_->show(hint);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // Files dragged over any part of the window, a field too, are the window's.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != this || !acceptsDroppedFiles(event))
            return QMainWindow::eventFilter(watched, event);
        auto *drop = static_cast<QDropEvent *>(event);
        drop->acceptProposedAction();
        if (type == QEvent::Drop) {
            const QStringList files = droppedFiles(drop->mimeData());
            ui::guard(*context_.services.boxes, this, [this, &files] { AddImages(files); });
        }
        return true;
    }
    if (type != QEvent::FocusOut)
        return QMainWindow::eventFilter(watched, event);
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || field->window() != this)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    const bool leftField = reason != Qt::ActiveWindowFocusReason &&
                           reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
    if (leftField && !checkingExit_ &&
        (field == ui->ImageFile || field == ui->SoundFile || field == ui->TextSoundFile ||
         field == ui->PageBackImage)) {
        // Checked once the focus change is complete, so the field's own focus handling is not
        // cut short by the message box; a click on Next or Previous runs it first, before the
        // event loop gets to it.
        pendingCheck_ = field;
        QTimer::singleShot(0, this, [this] { runPendingCheck(); });
    }
    return false;
}

bool TForm1::runPendingCheck()
{
    const QPointer<QLineEdit> field = std::exchange(pendingCheck_, nullptr);
    if (!field || !field->isEnabled() || !isVisible())
        return false;
    bool warned = false;
    ui::guard(*context_.services.boxes, this, [&] { warned = checkField(field); });
    return warned;
}

bool TForm1::acceptsDroppedFiles(const QEvent *event) const
{
    const auto *drop = static_cast<const QDropEvent *>(event);
    return ui->AddImagesMenu->isEnabled() && editorEnabled_ &&
           !droppedFiles(drop->mimeData()).isEmpty();
}

// Commands

void TForm1::pressNewButton(bool image, const QString &caption)
{
    QToolButton *button = image ? ui->NewImageBtn : ui->NewTextBtn;
    button->setChecked(true);
    try {
        context_.openDirectoryDialog(*this, caption);
    } catch (...) {
        button->setChecked(false);
        throw;
    }
}

void TForm1::NewImageMenuClick()
{
    pressNewButton(true, kNewImageCaption);
}

void TForm1::NewTextMenuClick()
{
    pressNewButton(false, kNewTextCaption);
}

void TForm1::OpenBtnClick()
{
    // The open dialog keeps the name it last showed; only title and filter change.
    OpenDialog1.title = kOpenDialogTitle;
    OpenDialog1.filter = kOpenFilter;
    if (OpenDialog1.execute())
        OpenFile(OpenDialog1.fileName);
}

void TForm1::OpenFile(const QString &fileName, ExtensionCase extensionCase)
{
    try {
        openProjectFile(fileName, *this, extensionCase);
    } catch (...) {
        // A damaged file leaves a window half filled with New and Open disabled; the message
        // comes first, then the window goes as Close Current Animation would take it.
        ui::guard(*context_.services.boxes, this,
                  [failure = std::current_exception()] { std::rethrow_exception(failure); });
        closeDiscarding();
        return;
    }
    markUnchanged();
    focusFirstField();
}

void TForm1::SaveBtnClick()
{
    if (ruvel::SaveBtnClick(this, context_.services, SaveDialog1, documentValues()))
        markUnchanged();
}

void TForm1::AddImagesMenuClick()
{
    ui::FileDialogRequest request;
    request.title = kAddImagesTitle;
    request.filter = kImageFilter;
    // The dialog opens where the last frame's image is: the next pictures are mostly beside it.
    for (int p = record_->FrameCount - 1; p >= 0 && request.directory.isEmpty(); --p) {
        const QFileInfo last(record_->image[std::size_t(p)]);
        if (!last.filePath().isEmpty() && last.dir().exists())
            request.directory = QDir::toNativeSeparators(last.absolutePath());
    }
    AddImages(context_.services.files->openFiles(this, request));
}

void TForm1::AddImages(const QStringList &files)
{
    if (files.isEmpty() || !enabledInWindow(ui->ImageFile))
        return;
    // The frames go after the last one, entered on the blank new frame as the user would.
    while (record_->EditingStoredFrame) {
        if (!commitShownFrame())
            return;
    }
    const QString delay = ui->ImageDelay->text();
    const QString x = ui->XPos->text();
    const QString y = ui->YPos->text();
    const qsizetype room = std::max(0, kMaxFrames - record_->FrameCount);
    for (qsizetype i = 0; i < std::min(room, files.size()); ++i) {
        const QString &file = files.at(i);
        if (!isReadableImage(file)) {
            context_.services.boxes->message(
                this, navigation::missingFileMessage(file, navigation::kMissingFileEnding));
            return;
        }
        showFrame({file, QString(), delay, x, y});
        if (!commitShownFrame())
            return;
    }
    if (const qsizetype leftOut = files.size() - room; leftOut > 0) {
        context_.services.boxes->message(
            this, leftOut == 1 ? QStringLiteral("1 image was not added: an animation holds at "
                                                "most %1 frames.")
                                     .arg(kMaxFrames)
                               : QStringLiteral("%1 images were not added: an animation holds "
                                                "at most %2 frames.")
                                     .arg(leftOut)
                                     .arg(kMaxFrames));
    }
}

void TForm1::preview(Browser browser, QDialog *locationDialog)
{
    previewInBrowser(browser, documentValues(), record_->StagedImageCount,
                     context_.programDirectory, context_.services, locationDialog, this,
                     [this](const QString &text) { ui->HTMLFile->setText(text); });
}

void TForm1::NNBtnClick()
{
    preview(Browser::Netscape, context_.nnLocationDialog);
}

void TForm1::MIEBtnClick()
{
    preview(Browser::InternetExplorer, context_.mieLocationDialog);
}

void TForm1::WebMenuClick()
{
    previewInDefaultBrowser(documentValues(), record_->StagedImageCount, context_.programDirectory,
                            context_.services,
                            [this](const QString &text) { ui->HTMLFile->setText(text); });
}

void TForm1::XYBtnClick()
{
    TXYForm::XYBtnClick(this, *context_.services.boxes, ui->AppletWidth->text(),
                        ui->AppletHeight->text(), ui->XPos->text(), ui->YPos->text());
}

void TForm1::About1Click()
{
    TAboutBox::About1Click(this);
}

void TForm1::HelpBtnClick()
{
    context_.showHelp(context_.programDirectory + kHelpFile);
}

void TForm1::Contents1Click()
{
    HelpBtnClick();
}

void TForm1::ExitBtnClick()
{
    if (mayDiscardDocument())
        context_.exitProgram();
}

void TForm1::NNSettingMenuClick()
{
    showModally(context_.nnLocationDialog);
}

void TForm1::MIESettingMenuClick()
{
    showModally(context_.mieLocationDialog);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool mayClose = discarding_;
    if (!mayClose)
        ui::guard(*context_.services.boxes, this, [&] { mayClose = mayDiscardDocument(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    ui::guarded(*context_.services.boxes, this, &TForm1::FormClose)();
    // Accepting hides the window; it is not destroyed and not shown again.
    event->accept();
}

void TForm1::FormClose()
{
    context_.editorClosed();
}

void TForm1::closeDiscarding()
{
    discarding_ = true;
    close();
}

QByteArray TForm1::documentState() const
{
    // Besides what Save writes: the blank new frame's fields, which Next would commit, and
    // changes to the stored frame shown, which Next or Previous would store. Stepping through
    // the frames alone changes nothing. Away from the blank frame its fields wait where
    // Previous left them: in the record after the last frame, or for a full table in the
    // blank frame store.
    const auto stored = [this](int p) -> FrameTexts {
        if (p >= kMaxFrames)
            return blankFrame_.fields;
        const auto i = std::size_t(p);
        return {record_->image[i], record_->sound[i], record_->delay[i], record_->xpos[i],
                record_->ypos[i]};
    };
    const FrameTexts shown = frameOnScreen();
    std::vector<FrameTexts> pending;
    if (!record_->EditingStoredFrame) {
        pending.push_back(shown);
    } else {
        pending.push_back(stored(record_->FrameCount));
        if (shown != stored(record_->CurrentFrame))
            pending.push_back(shown);
    }
    QByteArray state = projectBytes(documentValues());
    for (const FrameTexts &frame : pending)
        for (const QString &field : {frame.image, frame.sound, frame.delay, frame.x, frame.y})
            state += '\0' + field.toUtf8();
    return state;
}

void TForm1::markUnchanged()
{
    unchangedState_ = documentState();
}

bool TForm1::mayDiscardDocument()
{
    // Before New or Open there is no animation to lose.
    if (documentValues().kind == AnimationKind::None || documentState() == unchangedState_)
        return true;
    switch (context_.services.boxes->yesNoCancel(this, kSaveChangesQuestion)) {
    case ui::MessageBoxes::Answer::Yes: {
        const bool saved =
            ruvel::SaveBtnClick(this, context_.services, SaveDialog1, documentValues());
        if (saved)
            markUnchanged();
        return saved;
    }
    case ui::MessageBoxes::Answer::No:
        return true;
    case ui::MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}

void TForm1::focusFirstField()
{
    if (enabledInWindow(ui->ImageFile))
        ui->ImageFile->setFocus(Qt::OtherFocusReason);
    else if (enabledInWindow(ui->Applet_Text))
        ui->Applet_Text->setFocus(Qt::OtherFocusReason);
}

// Pickers

std::optional<QString> TForm1::pickFile(const QString &title, const QString &filter)
{
    OpenDialog1.fileName.clear();
    OpenDialog1.title = title;
    OpenDialog1.filter = filter;
    if (!OpenDialog1.execute())
        return std::nullopt;
    const QString path = OpenDialog1.fileName;
    OpenDialog1.fileName.clear();
    return path;
}

void TForm1::OpenImageBtn2Click()
{
    if (const auto path = pickFile(kImageTitle, kImageFilter)) {
        ui->ImageFile->setText(*path);
        ui->ImageBtn->setEnabled(true);
    }
}

void TForm1::OpenImageBtn1Click()
{
    if (const auto path = pickFile(kImageTitle, kImageFilter))
        ui->PageBackImage->setText(*path);
}

void TForm1::OpenSoundBtnClick()
{
    const auto path = pickFile(kSoundTitle, kSoundFilter);
    if (!path)
        return;
    if (enabledInWindow(ui->ImageFile)) {
        ui->SoundFile->setText(*path);
        ui->SoundBtn->setEnabled(true);
    } else {
        ui->TextSoundFile->setText(*path);
    }
}

void TForm1::applyEditColor(QLineEdit *edit, ColorValue value)
{
    edit->setProperty(kColorValueProperty, QVariant::fromValue(value));
    setRoleColor(edit, QPalette::Base, toQColor(value));
}

void TForm1::pickColor(QLineEdit *edit, QString &colorText, QString (*toText)(ColorValue))
{
    // Any failure of the dialog or of applying its colour gives the one message; the colour
    // and its text keep what they had.
    try {
        const std::optional<QColor> chosen =
            context_.services.colors->pick(this, ColorDialog1Color_);
        if (!chosen)
            return;
        const ColorValue value = toColorValue(*chosen);
        const QString text = toText(value);
        applyEditColor(edit, value);
        colorText = text;
        ColorDialog1Color_ = *chosen;
    } catch (...) {
        context_.services.boxes->message(this, kColorFailed);
    }
}

void TForm1::OpenColorBtn1Click()
{
    pickColor(ui->PageBackColor, PageColorText_, &pageColorText);
}

void TForm1::SpeedButton1Click()
{
    pickColor(ui->AppletBackColor, AppletColorText_, &appletColorText);
}

void TForm1::setTextFontColor(const QColor &color)
{
    ui->Applet_Text->setProperty(kColorValueProperty, QVariant::fromValue(toColorValue(color)));
    setRoleColor(ui->Applet_Text, QPalette::Text, color);
}

void TForm1::FontBtnClick()
{
    const std::optional<ui::FontChoice> chosen =
        context_.services.fonts->pick(this, FontDialog1Choice_);
    if (!chosen)
        return;
    FontDialog1Choice_ = *chosen;
    // Only the look of the text changes; the page's style comes from the style box.
    ui->Applet_Text->setFont(chosen->font);
    setTextFontColor(chosen->color);
    textHasOwnFont_ = true;
}

void TForm1::openMedia(QLineEdit *field)
{
    // The desktop's application for the file shows or plays it; when there is none the user
    // is told, as a preview without a browser location does.
    const QString file = field->text();
    if (context_.services.shell->open(file, QString(), QString(), kShowNormal) ==
        platform::kShellNoAssociation)
        context_.services.boxes->message(
            this, QStringLiteral("No application is set up to open %1.").arg(file));
}

void TForm1::ImageBtnClick()
{
    openMedia(ui->ImageFile);
}

void TForm1::SoundBtnClick()
{
    openMedia(ui->SoundFile);
}

void TForm1::SoundBtn2Click()
{
    openMedia(ui->TextSoundFile);
}

void TForm1::Applet_TextChange()
{
    EnableOutputCommands(!ui->Applet_Text->text().isEmpty());
}

// Frame navigation

FrameTexts TForm1::frameOnScreen() const
{
    return {ui->ImageFile->text(), ui->SoundFile->text(), ui->ImageDelay->text(), ui->XPos->text(),
            ui->YPos->text()};
}

void TForm1::showFrame(const FrameTexts &frame)
{
    ui->ImageFile->setText(frame.image);
    ui->SoundFile->setText(frame.sound);
    ui->ImageDelay->setText(frame.delay);
    ui->XPos->setText(frame.x);
    ui->YPos->setText(frame.y);
}

void TForm1::NextBtnClick()
{
    // A field left by the click on Next is checked first: a warning stops Next.
    if (runPendingCheck())
        return;
    commitShownFrame();
}

bool TForm1::commitShownFrame()
{
    const navigation::NextResult result =
        navigation::nextFrame(*record_, blankFrame_, frameOnScreen());
    if (!result.refusal.isEmpty())
        context_.services.boxes->message(this, result.refusal);
    if (result.enablePrevious)
        ui->PreviousBtn->setEnabled(true);
    if (result.enableOutputCommands)
        EnableOutputCommands(true);
    if (result.show)
        showFrame(*result.show);
    ui->ImageBtn->setEnabled(navigation::namesExistingFile(ui->ImageFile->text()));
    ui->SoundBtn->setEnabled(navigation::namesExistingFile(ui->SoundFile->text()));
    return result.refusal.isEmpty();
}

void TForm1::PreviousBtnClick()
{
    if (runPendingCheck())
        return;
    const navigation::PreviousResult result =
        navigation::previousFrame(*record_, blankFrame_, frameOnScreen());
    if (!result.acted)
        return;
    showFrame(result.show);
    // The image of a stored frame is offered for viewing without looking at the file.
    ui->ImageBtn->setEnabled(true);
    ui->SoundBtn->setEnabled(navigation::namesExistingFile(ui->SoundFile->text()));
    if (result.disablePrevious)
        ui->PreviousBtn->setEnabled(false);
}

void TForm1::ImageFileChange()
{
    ui->ImageBtn->setEnabled(navigation::namesExistingFile(ui->ImageFile->text()));
}

void TForm1::SoundFileChange()
{
    ui->SoundBtn->setEnabled(navigation::namesExistingFile(ui->SoundFile->text()));
}

void TForm1::TextSoundFileChange()
{
    ui->SoundBtn2->setEnabled(navigation::namesExistingFile(ui->TextSoundFile->text()));
}

bool TForm1::exitCheck(QLineEdit *field, const QString &ending)
{
    const std::optional<QString> warning = navigation::missingFileWarning(field->text(), ending);
    if (!warning)
        return false;
    // The focus moves while the message is shown and again when it returns to the field;
    // neither move is a field being left by the user.
    checkingExit_ = true;
    context_.services.boxes->message(this, *warning);
    field->setFocus(Qt::OtherFocusReason);
    checkingExit_ = false;
    return true;
}

bool TForm1::checkField(QLineEdit *field)
{
    return exitCheck(field, field == ui->PageBackImage ? navigation::kMissingBackImageEnding
                                                       : navigation::kMissingFileEnding);
}

void TForm1::CheckImageFileExist()
{
    exitCheck(ui->ImageFile, navigation::kMissingFileEnding);
}

void TForm1::CheckSoundFileExist()
{
    exitCheck(ui->SoundFile, navigation::kMissingFileEnding);
}

void TForm1::CheckTextSoundFileExist()
{
    exitCheck(ui->TextSoundFile, navigation::kMissingFileEnding);
}

void TForm1::CheckBackImageFileExist()
{
    exitCheck(ui->PageBackImage, navigation::kMissingBackImageEnding);
}

// Document values

bool TForm1::enabledInWindow(const QWidget *widget) const
{
    // The editor's contents are disabled as a whole while the directory dialog is open; the
    // kind is told by the control's own state.
    return widget->isEnabledTo(ui->ClientArea);
}

DocumentValues TForm1::documentValues() const
{
    DocumentValues values;
    if (enabledInWindow(ui->ImageFile))
        values.kind = AnimationKind::Image;
    else if (enabledInWindow(ui->Applet_Text))
        values.kind = AnimationKind::Text;
    values.userDirectory = ui->UserDirectory->text();

    values.pageBackColor = heldColor(ui->PageBackColor);
    values.pageColorText = PageColorText_;
    values.pageBackImage = ui->PageBackImage->text();

    values.appletWidth = ui->AppletWidth->text();
    values.appletHeight = ui->AppletHeight->text();
    values.hSpacing = ui->HSpacing->text();
    values.vSpacing = ui->VSpacing->text();
    const QComboBox *alignment = ui->AlignmentComboBox;
    values.alignment = alignment->currentText();
    // An editable box keeps its index while its text is typed over: the entry counts as
    // selected only while the box still shows it.
    const int index = alignment->currentIndex();
    values.alignmentIndex =
        index >= 0 && alignment->itemText(index) == alignment->currentText() ? index : -1;
    values.appletBackColor = heldColor(ui->AppletBackColor);
    values.appletColorText = AppletColorText_;

    if (ui->RepeatRadioButton->isChecked())
        values.duration = DurationChoice::Repeat;
    else if (ui->StopRadioButton->isChecked())
        values.duration = DurationChoice::Stop;
    else
        values.duration = DurationChoice::Continuous;
    values.repeatTime = ui->RepeatTime->text();
    values.stopTime = ui->StopTime->text();
    values.url = ui->URL->text();

    values.frames = committedFrames(*record_);

    values.text = ui->Applet_Text->text();
    values.textSoundFile = ui->TextSoundFile->text();
    const QFont font = ui->Applet_Text->font();
    values.fontName = font.family();
    values.fontSize = font.pointSize();
    values.fontColor = heldColor(ui->Applet_Text);
    values.fontStyle = ui->FontStyleComboBox->currentText();
    values.multiColor = ui->MultiColorComboBox->currentText();
    values.charWidth = ui->CharWidth->text();
    values.textDelay = ui->TextDelay->text();
    values.eth = ui->ETHCheckBox->isChecked();
    values.etv = ui->ETVCheckBox->isChecked();
    return values;
}

// EditorHost

QString TForm1::userDirectory() const
{
    return ui->UserDirectory->text();
}

void TForm1::setUserDirectory(const QString &text)
{
    ui->UserDirectory->setText(text);
}

bool TForm1::newImageDown() const
{
    return ui->NewImageBtn->isChecked();
}

bool TForm1::newTextDown() const
{
    return ui->NewTextBtn->isChecked();
}

void TForm1::releaseNewImage()
{
    ui->NewImageBtn->setChecked(false);
}

void TForm1::releaseNewText()
{
    ui->NewTextBtn->setChecked(false);
}

void TForm1::setEditorEnabled(bool enabled)
{
    // The window itself stays enabled, so a dialog above it can still be used.
    editorEnabled_ = enabled;
    ui->ClientArea->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    // The directory dialog gives the window back: after its OK a new animation starts here,
    // untouched, with the focus in its first field.
    if (enabled && documentValues().kind != AnimationKind::None) {
        markUnchanged();
        focusFirstField();
    }
}

void TForm1::enableCloseCurAnim()
{
    ui->CloseCurAnimBtn->setEnabled(true);
}

// ProjectTarget

void TForm1::disableNewAndOpen()
{
    for (QWidget *button : {ui->NewImageBtn, ui->NewTextBtn, ui->OpenBtn})
        button->setEnabled(false);
    for (QAction *item : {ui->NewImageMenu, ui->NewTextMenu, ui->OpenMenu})
        item->setEnabled(false);
}

void TForm1::setAppletWidth(const QString &text)
{
    ui->AppletWidth->setText(text);
}

void TForm1::setAppletHeight(const QString &text)
{
    ui->AppletHeight->setText(text);
}

void TForm1::setHSpacing(const QString &text)
{
    ui->HSpacing->setText(text);
}

void TForm1::setVSpacing(const QString &text)
{
    ui->VSpacing->setText(text);
}

void TForm1::setAlignmentIndex(int index)
{
    QComboBox *box = ui->AlignmentComboBox;
    if (index >= 0 && index < box->count()) {
        box->setCurrentIndex(index);
        box->setEditText(box->itemText(index));
        return;
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void TForm1::setAppletBackColor(ColorValue value)
{
    applyEditColor(ui->AppletBackColor, value);
    AppletColorText_ = appletColorText(value);
}

void TForm1::setDuration(DurationChoice choice, const QString &count)
{
    switch (choice) {
    case DurationChoice::Continuous:
        ui->ContinuousRadioButton->setChecked(true);
        break;
    case DurationChoice::Repeat:
        ui->RepeatRadioButton->setChecked(true);
        ui->RepeatTime->setText(count);
        break;
    case DurationChoice::Stop:
        ui->StopRadioButton->setChecked(true);
        ui->StopTime->setText(count);
        break;
    }
}

void TForm1::setUrl(const QString &text)
{
    ui->URL->setText(text);
}

void TForm1::setPageBackColor(ColorValue value)
{
    applyEditColor(ui->PageBackColor, value);
    PageColorText_ = pageColorText(value);
}

void TForm1::setPageBackImage(const QString &text)
{
    ui->PageBackImage->setText(text);
}

void TForm1::enableImageGroup()
{
    EnableImageGroup(true, kBlack);
}

void TForm1::commitFrame(int position, const FrameTexts &frame)
{
    showFrame(frame);
    record_->FrameCount = std::clamp(position, 0, kMaxFrames);
    // As Next pressed by the user: an error is shown and the reader goes on.
    ui::guarded(*context_.services.boxes, this, &TForm1::NextBtnClick)();
}

void TForm1::enableTextGroup()
{
    EnableTextGroup(true, kBlack);
}

void TForm1::setText(const QString &text)
{
    ui->Applet_Text->setText(text);
}

void TForm1::setTextSoundFile(const QString &text)
{
    ui->TextSoundFile->setText(text);
}

void TForm1::setFontName(const QString &name)
{
    QFont font = ui->Applet_Text->font();
    font.setFamily(name);
    ui->Applet_Text->setFont(font);
    textHasOwnFont_ = true;
}

void TForm1::setFontSize(int points)
{
    // A size below one point cannot be shown; the text keeps its size.
    if (points > 0) {
        QFont font = ui->Applet_Text->font();
        font.setPointSize(points);
        ui->Applet_Text->setFont(font);
    }
    textHasOwnFont_ = true;
}

void TForm1::setFontColor(ColorValue value)
{
    setTextFontColor(toQColor(value));
    ui->Applet_Text->setProperty(kColorValueProperty, QVariant::fromValue(value));
    textHasOwnFont_ = true;
}

void TForm1::setFontStyleText(const QString &text)
{
    ui->FontStyleComboBox->setEditText(text);
}

void TForm1::setMultiColor(const QString &text)
{
    ui->MultiColorComboBox->setEditText(text);
}

void TForm1::setCharWidth(const QString &text)
{
    ui->CharWidth->setText(text);
}

void TForm1::setTextDelay(const QString &text)
{
    ui->TextDelay->setText(text);
}

void TForm1::setETH(bool checked)
{
    ui->ETHCheckBox->setChecked(checked);
}

void TForm1::setETV(bool checked)
{
    ui->ETVCheckBox->setChecked(checked);
}

void TForm1::enableOutputCommands()
{
    EnableOutputCommands(true);
}

} // namespace ruvel
