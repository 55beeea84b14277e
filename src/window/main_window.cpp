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
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "draw/box_rect.h"
#include "draw/game_files.h"
#include "game/labels.h"
#include "rules/geometry.h"
#include "window/key_codes.h"
#include "window/window_look.h"

namespace vardolin {

namespace {

// Keys the window keeps for itself: they never reach the game's key handler.
bool WindowKey(int qtKey) {
#ifdef VARDOLIN_SOUND
    if (qtKey == kSoundToggleKey) return true;
#endif
    return qtKey == Qt::Key_P || qtKey == Qt::Key_Pause;
}

// How long a demo's game-over picture stays before its next game.
constexpr double kDemoGameOverSeconds = 3.0;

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
    // Both toggles are inputs of the game: the game owns its pause and shows it on the button.
    connect(check1_, &QPushButton::clicked, this,
            [this](bool down) { Send(Input::ShowNext(down)); });
    connect(check2_, &QPushButton::clicked, this, [this] { PauseMenuCommand(); });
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
    connect(game, &QMenu::aboutToShow, this, [this] { SetHeld(menuOpen_, true); });
    connect(game, &QMenu::aboutToHide, this, [this] { SetHeld(menuOpen_, false); });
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
    if (WindowKey(qtKey)) return;  // its press went to the window's command, not to the game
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
    nextSeed_ = options_.seed ? *options_.seed : SeedFromClock();
    seeds_.seed(nextSeed_);
    start.Random.seed(nextSeed_);
    vardolin::DrawGrid(pictures_.Picture1);  // the playfield opens with its empty grid
    check1_->setEnabled(false);
    check2_->setEnabled(false);
    check1_->setChecked(true);  // the preview is on unless the player turns it off
    start.Playing = false;
    // The game's clock is the passes' own: a pass reads the same time however late it runs.
    game_ = std::make_unique<Game>(
        std::move(start), [this] { return driver_->GameTime(); }, *this, *this, options_.passRate);
    PassDriver::Hooks hooks;
    hooks.beforePass = [this] {
        if (const int code = repeat_.Due()) Send(Input::Press(code));
    };
    hooks.refreshRate = [this] { return RefreshRate(); };
    hooks.holdFrames = [this](bool hold) {
        picture1_->HoldForFrames(hold);
        picture2_->HoldForFrames(hold);
    };
    hooks.showFrame = [this] { ShowFrame(); };
    hooks.wake = [this] { RunDuePasses(); };
    driver_ = std::make_unique<PassDriver>(*game_, options_.clock, options_.passRate, hooks);
    if (demo_) game_->SetAutoplay(DemoAutoplay(*demo_));
    game_->Watch(this);
#ifdef VARDOLIN_SOUND
    sound_ = std::make_unique<WindowSound>(*game_, frameLog_, options_.mute, this);
    game_->Watch(sound_->Cues());
#endif
    picture1_->setFocus();
    return true;
}

void MainWindow::Send(const Input& input) {
    if (!game_) return;
    game_->Handle(input);
    UpdateTimeline();
}

void MainWindow::StartCommand() {
    if (!game_ || State().Playing) return;
    demoRestartAt_.reset();
    // Every game starts from a seed of its own, so that its inputs alone play it again.
    const uint32_t seed = nextSeed_;
    nextSeed_ = uint32_t(seeds_());
    game_->Seed(seed);
    driver_->NewGame();
    record_.Begin({seed, options_.passRate, options_.repeatDelay, options_.repeatEvery});
    Send(Input::Of(InputKind::Start));
}

void MainWindow::EnableDemo() {
    demo_ = std::make_unique<DemoPlayer>();
    if (game_) game_->SetAutoplay(DemoAutoplay(*demo_));
    QTimer::singleShot(0, this, [this] { StartCommand(); });
}

void MainWindow::AboutCommand() {
    auto* box = new NarrowMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("MainWindow", "Vardolin About"),
        QCoreApplication::translate(
            "MainWindow", "Vardolin... a falling-block game designed by the Vardolin developers."),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The game stands still while the box is open, and so does its clock.
    SetHeld(aboutOpen_, true);
    connect(box, &QDialog::finished, this, [this] { SetHeld(aboutOpen_, false); });
    box->open();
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

void MainWindow::closeEvent(QCloseEvent* event) {
    // A game still in play is kept as far as it went.
    if (game_ && State().Playing) WriteRecord();
    closing_ = true;
    UpdateTimeline();
    event->accept();
}

void MainWindow::SetHeld(bool& reason, bool held) {
    reason = held;
    UpdateTimeline();
}

void MainWindow::UpdateTimeline() {
    // Whatever holds the game stops its passes; it goes on from where it stood, owing none.
    if (driver_)
        driver_->SetRunning(game_ && State().Playing && !game_->Paused() && !Held() && !closing_);
}

void MainWindow::RunDuePasses() {
    // Between a demo's games the timer waits out the look at the game-over picture.
    if (demoRestartAt_ && !closing_ && options_.clock() >= *demoRestartAt_) StartCommand();
    if (driver_) driver_->RunDue();
}

void MainWindow::WriteRecord() {
    if (!options_.record || !record_.Started()) return;
    QSaveFile file(*options_.record);
    const std::string text = record_.Text(driver_->Passes());
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return;
    std::fprintf(stderr, "vardolin: %s: the recording could not be written: %s\n",
                 qPrintable(*options_.record), qPrintable(file.errorString()));
}

void MainWindow::ShowFrame() {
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
    // From a game's first pass on the playfield shows in frames.
    driver_->GameStarting();
}

void MainWindow::PassDone(const GameState&) {
    repeat_.PassRun();
}

void MainWindow::InputArriving(const Input& input) {
    if (input.kind == InputKind::Press) frameLog_.Key(game_->Counts().passes);
    // An input between two passes is taken before the next: a replay delivers it there.
    if (State().Playing) record_.Add(driver_->PassOfInput(), input);
}

void MainWindow::GameOver(const GameState& g) {
    // Nothing follows the last pass: the game-over picture shows at once.
    driver_->GameEnded();
    WriteRecord();
    if (demo_) {
        // A few seconds to look at the game-over picture, then the demo's next game.
        demoRestartAt_ = options_.clock() + kDemoGameOverSeconds;
        driver_->WakeAfter(kDemoGameOverSeconds);
    }
    EnterBestScores(g);
}

void MainWindow::ShowPaused(bool paused) {
    check2_->setChecked(paused);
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
