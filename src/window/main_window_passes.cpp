// SPDX-License-Identifier: MIT
// The main window's side of the passes: what holds the game, the moments of a game it follows
// (frames, the keys' repeat, the recording, the end of a game), and the frames it shows.
#include <QApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "window/main_window.h"
#include "window/refresh_override.h"

namespace vardolin {

namespace {

// How long a demo's game-over picture stays before its next game.
constexpr double kDemoGameOverSeconds = 3.0;

}  // namespace

void MainWindow::SetHeld(bool& reason, bool held) {
    reason = held;
    UpdateTimeline();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    const bool keysGone = event->type() == QEvent::ActivationChange && !OursActive();
    if (minimised || keysGone) PauseForThePlayer();
}

bool MainWindow::OursActive() const {
    // The window's own dialogs take the keys too, and hold the game themselves.
    for (const QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void MainWindow::PauseForThePlayer() {
    // Nobody is at the keys: a game in play stands still until the player goes on, with P, the
    // button or the menu. The computer's own games play on.
    if (!options_.autoPause || closing_ || demo_ || replay_ || !game_ || !State().Playing ||
        game_->Paused())
        return;
    Send(Input::Of(InputKind::Pause));
}

void MainWindow::UpdateTimeline() {
    if (!driver_) return;
    // Whatever holds the game stops its passes; it goes on from where it stood, owing none.
    // A replay goes on through the pauses it holds; only the player's own pause stops it.
    const bool paused = replay_ ? replay_->paused : game_ && game_->Paused();
    driver_->SetRunning(game_ && State().Playing && !paused && !Held() && !closing_);
    // With no pass to come, a release held back goes to the game at once.
    if (!driver_->Running()) keys_.Flush();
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
    if (const std::optional<double> forced = ForcedRefreshRate())
        return BelievableRefreshRate(*forced);
    const QScreen* display = screen();
    return BelievableRefreshRate(display ? display->refreshRate() : 0.0);
}

void MainWindow::PassStarting(const GameState&) {
    // From a game's first pass on the playfield shows in frames.
    driver_->GameStarting();
}

void MainWindow::PassDone(const GameState&) {
    keys_.PassRun();
}

void MainWindow::InputArriving(const Input& input) {
    if (input.kind == InputKind::Press) frameLog_.Key(game_->Counts().passes);
    // An input between two passes is taken before the next: a replay delivers it there.
    if (State().Playing && record_.Started()) record_.Add(driver_->PassOfInput(), input);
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
    EndReplay();  // a replay's last picture stays until the player starts a game
}

}  // namespace vardolin
