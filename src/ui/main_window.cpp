// SPDX-License-Identifier: MIT
// The game's one window, Form1: the playfield, the preview, the labels, the toggles, the menu,
// the clock, the About box and the best scores, and the game loop's way to the screen.
#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "control/labels.h"
#include "model/geometry.h"
#include "ui/box_rect.h"
#include "ui/game_files.h"
#include "ui/key_codes.h"
#include "ui/score_dialogs.h"

namespace vardolin {

namespace {

// The window's background picture, drawn unscaled from the top-left corner over black.
class Background : public QWidget {
  public:
    Background(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(QPoint(0, 0), picture_.size()), picture_);
    }

  private:
    const QImage& picture_;
};

QFont PixelFont(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return font;
}

// Labels draw only their text over the background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, QColor colour, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    // Top-aligned, so a label's text stands where the background picture expects it whatever
    // the height of its box.
    label->setAlignment(align | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Relative luminance and the contrast of two colours, as readability guidelines measure them.
double Luminance(QColor c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// A message box no wider than the game's window: its text wraps rather than have the box stick
// out on both sides of the window it belongs to.
class NarrowMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    int widest = kClientWidth - 40;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // the box sizes itself to its text here
        if (width() <= widest) return;
        narrowed_ = true;
        if (auto* label = findChild<QLabel*>("qt_msgbox_label")) label->setWordWrap(true);
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(widest)
                                                         : layout()->totalSizeHint().height();
        setFixedSize(widest, std::max(height, this->height()));
        // Placed for its old width; centred again over the window.
        if (QWidget* window = parentWidget())
            move(window->mapToGlobal(QPoint(window->width() / 2, 0)).x() - widest / 2, pos().y());
    }
    bool event(QEvent* event) override {
        // The box would size itself to its unwrapped text again on every layout request.
        if (narrowed_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
        return QMessageBox::event(event);
    }

  private:
    bool narrowed_ = false;
};

}  // namespace

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// A disabled control's text: its text faded toward the face, but never below a contrast of 3.5
// to 1, so that it still reads.
QColor FadedText(QColor text, QColor face) {
    for (double fade = 0.6; fade > 0.0; fade -= 0.05) {
        const auto mix = [fade](int t, int f) { return int(std::lround(t + fade * (f - t))); };
        const QColor faded(mix(text.red(), face.red()), mix(text.green(), face.green()),
                           mix(text.blue(), face.blue()));
        if (Contrast(faded, face) >= 3.5) return faded;
    }
    return text;
}

// A button of one face colour. Down, it is sunk in: a darker face of the same hue, its own text
// colour, a deep inset border and its text shifted a pixel, as a key that is held.
QString ButtonStyle(QColor face, QColor text, QColor downText) {
    const QColor downFace = face.darker(170);
    return QString(
               "QPushButton { background: %1; color: %2; border: 2px outset %3; padding: 0; }"
               "QPushButton:checked, QPushButton:pressed { border: 2px inset %4;"
               " background: %5; color: %6; padding-left: 2px; padding-top: 2px; }"
               "QPushButton:disabled { color: %7; }"
               "QPushButton:checked:disabled { color: %8; }"
               "QPushButton:focus { outline: none; }")
        .arg(face.name(), text.name(), face.lighter(140).name(), downFace.darker(140).name(),
             downFace.name(), downText.name(), FadedText(text, face).name(),
             FadedText(downText, downFace).name());
}

// A lone Alt does not take the keyboard to the menu bar: the arrows stay the game's. Alt with a
// letter still opens the menu and chooses its items.
class NoAltNavigationStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Keys the window keeps for itself: they never reach the game's key handler.
bool PauseKey(int qtKey) {
    return qtKey == Qt::Key_P || qtKey == Qt::Key_Pause;
}

uint32_t SeedFromClock() {
    return uint32_t(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

MainWindow::MainWindow(WindowOptions options)
    : options_(options), repeat_(options.repeatDelay, options.repeatEvery) {
    // Where the window's fonts are not installed, faces of the same measure stand in.
    QFont::insertSubstitution("Tahoma", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    setWindowTitle(
        QCoreApplication::translate("MainWindow", "Vardolin - by the Vardolin developers"));
    // A fixed frame: no resizing, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new Background(background_, this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    CreateControls(client);
    CreateMenu();
    CreateShortcuts();
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kWindowLeft, kWindowTop);

    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { ClockTick(); });
    timer1_.start();
}

void MainWindow::CreateControls(QWidget* client) {
    picture1_ = new PictureBox(pictures_.Picture1, client);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(ToQRect(kPicture1Box));
    picture1_->setFocusPolicy(Qt::StrongFocus);
    picture1_->onKeyPress = [this](int qtKey) { KeyPressed(qtKey); };
    picture1_->onKeyRelease = [this](int qtKey) { KeyReleased(qtKey); };
    picture1_->onFocusLost = [this] { repeat_.Stop(); };
    picture2_ = new PictureBox(pictures_.Picture2, client);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(ToQRect(kPicture2Box));
    picture2_->setFocusPolicy(Qt::NoFocus);

    const QColor highlightText = palette().color(QPalette::HighlightedText);
    const QColor menuText = palette().color(QPalette::ButtonText);
    const QFont tahoma = PixelFont("Tahoma", 11);
    const QString redToggle = ButtonStyle(QColor(192, 0, 0), highlightText, QColor(255, 224, 64));
    check1_ = new QPushButton(QCoreApplication::translate("MainWindow", "Show Next Piece"), client);
    check1_->setObjectName("Check1");
    check1_->setGeometry(ToQRect(kCheck1Box));
    check2_ = new QPushButton(QCoreApplication::translate("MainWindow", "Pause"), client);
    check2_->setObjectName("Check2");
    check2_->setGeometry(ToQRect(kCheck2Box));
    for (QPushButton* toggle : {check1_, check2_}) {
        toggle->setCheckable(true);
        toggle->setFont(tahoma);
        toggle->setStyleSheet(redToggle);
        // A click on a toggle hands the keys straight back to the playfield.
        connect(toggle, &QPushButton::clicked, this, [this] { FocusPlayfield(); });
    }
    // The Pause button holds the pause itself; Show Next Piece is an input of the game.
    connect(check1_, &QPushButton::clicked, this,
            [this](bool down) { Send(Input::ShowNext(down)); });
    command1_ = new QPushButton(QCoreApplication::translate("MainWindow", "Exit"), client);
    command1_->setObjectName("Command1");
    command1_->setGeometry(ToQRect(kCommand1Box));
    command1_->setFont(tahoma);
    command1_->setStyleSheet(ButtonStyle(QColor(255, 255, 0), menuText, menuText));
    connect(command1_, &QPushButton::clicked, this, [this] { close(); });

    label1_ = MakeLabel(client, "Label1", "0000000", ToQRect(kLabel1Box),
                        PixelFont("Courier New", 13), menuText, Qt::AlignLeft);
    label2_ = MakeLabel(client, "Label2", "00:00", ToQRect(kLabel2Box),
                        PixelFont("Courier New", 12), highlightText, Qt::AlignLeft);
    label3_ = MakeLabel(client, "Label3", "1", ToQRect(kLabel3Box), PixelFont("Tahoma", 13, true),
                        highlightText, Qt::AlignHCenter);
    // The stand-in for Tahoma runs a pixel wider than the 25 px box over "Level"; a quarter
    // pixel less between letters keeps the word whole.
    QFont levelWord = tahoma;
    levelWord.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    label4_ = MakeLabel(client, "Label4", QCoreApplication::translate("MainWindow", "Level"),
                        ToQRect(kLabel4Box), levelWord, highlightText, Qt::AlignLeft);

    setTabOrder(picture1_, check1_);
    setTabOrder(check1_, command1_);
    setTabOrder(command1_, check2_);
}

void MainWindow::CreateMenu() {
    QMenu* game = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Game"));
    game->setObjectName("Game");
    struct Item {
        const char* name;
        const char* caption;
        std::function<void()> command;
    };
    const Item items[] = {
        {"Game_About", QT_TRANSLATE_NOOP("MainWindow", "&About"), [this] { AboutCommand(); }},
        {"Game_Start", QT_TRANSLATE_NOOP("MainWindow", "&Start"), [this] { StartCommand(); }},
        {"Game_Skip_Level", QT_TRANSLATE_NOOP("MainWindow", "Skip &Level"),
         [this] { SkipLevelCommand(); }},
        {"Game_Pause", QT_TRANSLATE_NOOP("MainWindow", "&Pause"), [this] { PauseMenuCommand(); }},
        {"Game_Best_Scores", QT_TRANSLATE_NOOP("MainWindow", "&Best Scores"),
         [this] { BestScoresCommand(); }},
        {"Game_Exit", QT_TRANSLATE_NOOP("MainWindow", "E&xit"), [this] { ExitCommand(); }},
    };
    for (const Item& item : items) {
        QAction* action = game->addAction(QCoreApplication::translate("MainWindow", item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.command);
    }
    // The game stands still while its menu is open, as it does under the About box.
    connect(game, &QMenu::aboutToShow, this, [this] { menuOpen_ = true; });
    connect(game, &QMenu::aboutToHide, this, [this] { menuOpen_ = false; });
    auto* style = new NoAltNavigationStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
}

void MainWindow::CreateShortcuts() {
    for (const int key : {Qt::Key_P, Qt::Key_Pause}) {
        auto* pause = new QShortcut(QKeySequence(key), this);
        connect(pause, &QShortcut::activated, this, [this] { PauseMenuCommand(); });
    }
}

void MainWindow::KeyPressed(int qtKey) {
    const int code = GameKeyCode(qtKey);
    repeat_.Pressed(code);
    Send(Input::Press(code));
}

void MainWindow::KeyReleased(int qtKey) {
    if (PauseKey(qtKey)) return;  // its press went to the Pause command, not to the game
    repeat_.Stop();
    Send(Input::Release());
}

QAction* MainWindow::GameAction(const QString& name) const {
    // By name, never by caption: a caption changes with the player's language.
    for (QAction* action : menuBar()->actions().front()->menu()->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

bool MainWindow::StartUp(const QString& directory, QString* error) {
    GameState start;
    if (!LoadGameFiles(directory, start.Shapes, pictures_, background_, error)) return false;
    start.Random.seed(options_.seed ? *options_.seed : SeedFromClock());
    vardolin::DrawGrid(pictures_.Picture1);  // the playfield opens with its empty grid
    check1_->setEnabled(false);
    check2_->setEnabled(false);
    check1_->setChecked(true);  // the preview is on unless the player turns it off
    start.Playing = false;
    game_ = std::make_unique<Game>(std::move(start), options_.clock, *this, *this, *this,
                                   options_.passRate);
    if (demo_) game_->SetAutoplay(DemoAutoplay(*demo_));
    game_->Watch(this);
    picture1_->setFocus();
    return true;
}

void MainWindow::Send(const Input& input) {
    if (game_) game_->Handle(input);
}

void MainWindow::StartCommand() {
    Send(Input::Of(InputKind::Start));
}

void MainWindow::EnableDemo() {
    demo_ = std::make_unique<DemoPlayer>();
    if (game_) game_->SetAutoplay(DemoAutoplay(*demo_));
    QTimer::singleShot(0, this, [this] {
        // Game after game, with a few seconds to look at each game-over picture.
        while (!game_->Stopping()) {
            StartCommand();
            WaitUntil(game_->Now() + 3.0);
        }
    });
}

void MainWindow::AboutCommand() {
    NarrowMessageBox box(
        QMessageBox::NoIcon, QCoreApplication::translate("MainWindow", "Vardolin About"),
        QCoreApplication::translate(
            "MainWindow", "Vardolin... a falling-block game designed by the Vardolin developers."),
        QMessageBox::Ok, this);
    // The game stands still while the box is open, and so does its clock.
    aboutOpen_ = true;
    box.exec();
    aboutOpen_ = false;
}

void MainWindow::SkipLevelCommand() {
    Send(Input::Of(InputKind::SkipLevel));
}

void MainWindow::PauseMenuCommand() {
    Send(Input::Of(InputKind::Pause));
}

bool MainWindow::ScoresKept() const {
    // A demo's games are the computer's, and another pace makes another game.
    return !demo_ && options_.passRate == kDefaultPassRate;
}

ScoreFile& MainWindow::Scores() {
    if (!scores_) scores_ = std::make_unique<ScoreFile>(DefaultScorePath());
    return *scores_;
}

void MainWindow::EnterBestScores(const GameState& g) {
    if (!ScoresKept() || !EntersTable(Scores().Table(), g.Score)) return;
    // The game stands still while the dialogs are open, as it does under the About box.
    scoresOpen_ = true;
    const QString suggested = Scores().SuggestedName();
    const std::optional<QString> answer =
        askName ? askName(suggested) : AskPlayerName(this, suggested);
    scoresOpen_ = false;
    if (!answer) return;
    QString name = CleanName(*answer);
    if (name.isEmpty()) name = suggested;
    const ScoreEntry entry{name.toStdString(), g.Score, g.Level, label2_->text().toStdString(),
                           QDate::currentDate().toString(Qt::ISODate).toStdString()};
    ShowScores(Scores().Add(entry));
}

void MainWindow::BestScoresCommand() {
    ShowScores(-1);
}

void MainWindow::ShowScores(int marked) {
    // A demo never reads the file: its table is the empty one.
    static const ScoreTable kNone;
    const ScoreTable& table = demo_ ? kNone : Scores().Table();
    scoresOpen_ = true;
    if (showScores)
        showScores(table, marked);
    else
        ShowScoreTable(this, table, marked);
    scoresOpen_ = false;
}

void MainWindow::ExitCommand() {
    Send(Input::Of(InputKind::Exit));
    close();
}

void MainWindow::ClockTick() {
    if (!game_ || !State().Playing || PauseDown() || aboutOpen_ || scoresOpen_ || menuOpen_) return;
    label2_->setText(QString::fromStdString(NextClockText(label2_->text().toStdString())));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The game loop runs inside a handler: it must see the window go, or passes would go on.
    closing_ = true;
    event->accept();
}

void MainWindow::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    HoldWhileMenuOpen();
    // A held arrow comes again before the pass in which its repeat falls.
    if (const int code = repeat_.Due()) Send(Input::Press(code));
}

void MainWindow::HoldWhileMenuOpen() {
    while (menuOpen_ && !closing_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void MainWindow::WaitUntil(double deadline) {
    // Right after a pass and before the wait: a frame that is due shows exactly that pass.
    if (passJustRun_) {
        passJustRun_ = false;
        ShowFrameIfDue(deadline);
    }
    // Timers keep whole milliseconds. Before a pass that brings a frame the timer wakes short of
    // the deadline and the last fraction is slept out to the microsecond, so that every frame
    // comes at its own moment; the other passes wake on the millisecond after theirs.
    const bool precise = frames_ && frames_->FrameDueAfterNextPass();
    for (double now = options_.clock(); !closing_ && now < deadline; now = options_.clock()) {
        const double ms = (deadline - now) * 1000.0;
        if (precise && ms < 1.0) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
            continue;
        }
        wake_.start(int(precise ? ms : std::ceil(ms)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void MainWindow::ShowFrameIfDue(double nextPassDue) {
    if (!frames_ || !frames_->PassRun(nextPassDue, options_.clock())) return;
    // A window nobody can see is not painted; the game goes on, and what changed meanwhile waits
    // for the first frame it is seen in.
    if (!OnScreen()) return;
    picture1_->ShowFrame();
    picture2_->ShowFrame();
    frameLog_.Frame(game_->Counts().passes);
}

bool MainWindow::OnScreen() const {
    const QWindow* handle = windowHandle();
    return isVisible() && !isMinimized() && handle && handle->isExposed();
}

double MainWindow::RefreshRate() const {
    // VARDOLIN_REFRESH_HZ stands in for the screen, for tests and measurements.
    if (const char* forced = std::getenv("VARDOLIN_REFRESH_HZ"); forced && *forced)
        return BelievableRefreshRate(std::strtod(forced, nullptr));
    const QScreen* display = screen();
    return BelievableRefreshRate(display ? display->refreshRate() : 0.0);
}

void MainWindow::PassStarting(const GameState&) {
    if (frames_) return;
    // The first pass of a game: from here on the playfield shows in frames.
    frames_.emplace(options_.passRate, RefreshRate());
    picture1_->HoldForFrames(true);
    picture2_->HoldForFrames(true);
}

void MainWindow::PassDone(const GameState&) {
    repeat_.PassRun();
    passJustRun_ = true;
}

void MainWindow::InputHandled(const Input& input) {
    if (input.kind == InputKind::Press) frameLog_.Key(game_->Counts().passes);
}

void MainWindow::GameOver(const GameState& g) {
    // Nothing follows the last pass: the game-over picture shows at once.
    frames_.reset();
    passJustRun_ = false;
    picture1_->HoldForFrames(false);
    picture2_->HoldForFrames(false);
    EnterBestScores(g);
}

void MainWindow::WaitForEvent() {
    if (!closing_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool MainWindow::PauseDown() const {
    return check2_->isChecked();
}

void MainWindow::SetPauseDown(bool down) {
    check2_->setChecked(down);
}

bool MainWindow::ShowNextDown() const {
    return check1_->isChecked();
}

void MainWindow::SetShowNextDown(bool down) {
    check1_->setChecked(down);
}

void MainWindow::EnableToggles() {
    check1_->setEnabled(true);
    check2_->setEnabled(true);
}

void MainWindow::FocusPlayfield() {
    picture1_->setFocus();
}

void MainWindow::DrawPiece(const GameState& g, int shape, int x, int y) {
    // The piece's old box (when its background goes back) and its new box are all that change.
    const auto box = [&g](int s, int left, int top) {
        return QRect(left, top, g.Shapes[s].Width, g.Shapes[s].Height);
    };
    QRect dirty = box(shape, x, y);
    if (drawn_.backSaved) dirty |= box(drawn_.shape, drawn_.x, drawn_.y);
    picture1_->NextRefreshCovers(dirty);
    SurfaceView::DrawPiece(g, shape, x, y);
}

void MainWindow::SetScoreText(const std::string& text) {
    label1_->setText(QString::fromStdString(text));
}

void MainWindow::SetClockText(const std::string& text) {
    label2_->setText(QString::fromStdString(text));
}

void MainWindow::SetLevelText(const std::string& text) {
    label3_->setText(QString::fromStdString(text));
}

}  // namespace vardolin
