// SPDX-License-Identifier: MIT
// The game's one window, Form1: the playfield, the preview, the labels, the toggles, the menu,
// the clock, the About box and the best scores, and the game loop's way to the screen.
#include "window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "draw/box_rect.h"
#include "draw/game_files.h"
#include "game/labels.h"
#include "rules/geometry.h"
#include "window/key_codes.h"
#include "window/window_look.h"

namespace vardolin {

namespace {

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

    const LabelTexts start = StartLabelTexts();
    label1_ = MakeLabel(client, "Label1", QString::fromStdString(start.score), ToQRect(kLabel1Box),
                        PixelFont("Courier New", 13), menuText, Qt::AlignLeft);
    label2_ = MakeLabel(client, "Label2", QString::fromStdString(start.clock), ToQRect(kLabel2Box),
                        PixelFont("Courier New", 12), highlightText, Qt::AlignLeft);
    label3_ = MakeLabel(client, "Label3", QString::fromStdString(start.level), ToQRect(kLabel3Box),
                        PixelFont("Tahoma", 13, true), highlightText, Qt::AlignHCenter);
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

void MainWindow::InputArriving(const Input& input) {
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
