// SPDX-License-Identifier: MIT
// The game's one window, Form1: the playfield, the preview, the labels, the toggles, the menu,
// the clock, the About box and the best scores, and the game loop's way to the screen.
#include "window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMenuBar>

#include "draw/box_rect.h"
#include "draw/game_files.h"
#include "draw/window_fonts.h"
#include "files/catalogue_reader.h"
#include "game/labels.h"
#include "rules/geometry.h"
#include "window/key_codes.h"
#include "window/refresh_override.h"
#include "window/window_look.h"

namespace vardolin {

namespace {

uint32_t SeedFromClock() {
    return uint32_t(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

MainWindow::MainWindow(WindowOptions options)
    : options_(options),
      settingsFile_(options.settingsPath),
      keys_(kRepeatDelayPasses, kRepeatEveryPasses, [this](const Input& input) { Send(input); }) {
    // Where the window's fonts are not installed, faces of the same measure stand in.
    SubstituteWindowFonts();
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
    CreateViewMenu();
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
    picture1_->onFocusLost = [this] { keys_.FocusLost(); };
    picture2_ = new PictureBox(pictures_.Picture2, client);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(ToQRect(kPicture2Box));
    picture2_->setFocusPolicy(Qt::NoFocus);

    const QColor highlightText = palette().color(QPalette::HighlightedText);
    const QColor menuText = palette().color(QPalette::ButtonText);
    const QFont tahoma = PixelFont("Tahoma", 11);
    const QString redToggle = ButtonStyle(QColor(192, 0, 0), highlightText, QColor(255, 244, 150));
    check1_ = new QPushButton(QCoreApplication::translate("MainWindow", "Show Next Piece"), client);
    check1_->setObjectName("Check1");
    check1_->setGeometry(ToQRect(kCheck1Box));
    check2_ = new QPushButton(QCoreApplication::translate("MainWindow", "Pause"), client);
    check2_->setObjectName("Check2");
    check2_->setGeometry(ToQRect(kCheck2Box));
    for (QPushButton* toggle : {check1_, check2_}) {
        toggle->setCheckable(true);
        toggle->setFont(FittingFont(tahoma, toggle->text(), toggle->width() - 6));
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

void MainWindow::KeyPressed(int qtKey) {
    if (ReplayKey(qtKey)) return;
    keys_.Pressed(GameCodeOf(qtKey));
}

void MainWindow::KeyReleased(int qtKey) {
    if (replay_) return;
    // The Pause keys' presses went to the Pause command, not to the game.
    if (qtKey == settings_.KeyOf(KeyAction::Pause) || qtKey == Qt::Key_Pause) return;
#ifdef VARDOLIN_SOUND
    if (qtKey == kSoundToggleKey) return;  // and M's to the sound's switch
#endif
    keys_.Released(GameCodeOf(qtKey), options_.clock());
    if (!driver_ || !driver_->Running()) keys_.Flush();  // no pass to come
}

QAction* MainWindow::GameAction(const QString& name) const {
    // By name, never by caption: a caption changes with the player's language.
    for (QAction* action : menuBar()->actions().front()->menu()->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

bool MainWindow::StartUp(const QString& directory, QString* error) {
    GameState start;
    if (!LoadGameFiles(directory, start.Shapes, pictures_, background_, error) ||
        !LoadPausedPicture(directory, pausedPicture_, error))
        return false;
    catalogue_ = CatalogueChecksumIn(QFile::encodeName(directory).toStdString()).value_or("");
    nextSeed_ = options_.seed ? *options_.seed : SeedFromClock();
    seeds_.seed(nextSeed_);
    start.Random.seed(nextSeed_);
    vardolin::DrawGrid(pictures_.Picture1);  // the playfield opens with its empty grid
    check1_->setEnabled(false);
    check2_->setEnabled(false);
    ApplySettings(settingsFile_.Read());
    check1_->setChecked(settings_.showNextAtStart);  // the preview as the player likes it
    start.Playing = false;
    // The game's clock is the passes' own: a pass reads the same time however late it runs.
    game_ = std::make_unique<Game>(
        std::move(start), [this] { return driver_->GameTime(); }, *this, *this, options_.passRate);
    PassDriver::Hooks hooks;
    hooks.beforePass = [this] {
        if (replay_)
            ReplayPass();
        else
            keys_.PassStarting(options_.clock());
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
    // The sound as remembered; M changes it at once, and the change is remembered too.
    sound_->Switch().Apply({settings_.soundOn, settings_.volume});
    sound_->Switch().changed = [this](const SoundSettings& sound) {
        Settings changed = settings_;
        changed.soundOn = sound.on;
        changed.volume = sound.volume;
        if (changed == settings_) return;
        settings_ = changed;
        settingsFile_.Write(changed);
    };
#endif
    picture1_->setFocus();
    return true;
}

void MainWindow::Send(const Input& input) {
    if (!game_) return;
    game_->Handle(input);
    UpdateTimeline();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A game still in play is kept as far as it went.
    if (game_ && State().Playing) WriteRecord();
    closing_ = true;
    UpdateTimeline();
    event->accept();
}

void MainWindow::ShowPaused(bool paused) {
    check2_->setChecked(paused);
    // A paused well shows no pieces: a pause is no time to plan the next move.
    picture1_->ShowInstead(paused ? &pausedPicture_ : nullptr);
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
