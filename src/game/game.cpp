// SPDX-License-Identifier: MIT
// The one owner of a game: inputs through one door, the passes at their pace, the counts.
#include "game/game.h"

#include "game/player_input.h"

namespace vardolin {

Game::Game(GameState state, GameClock clock, GameHost& host, GameControls& controls, GameView& view,
           int passRate)
    : g_(std::move(state)),
      clock_(std::move(clock)),
      host_(host),
      controls_(controls),
      view_(view),
      passRate_(passRate) {}

void Game::Handle(const Input& input) {
    for (GameObserver* o : observers_) o->InputArriving(input);
    switch (input.kind) {
        case InputKind::Press:
            KeyDown(g_, input.code);
            break;
        case InputKind::Release:
            KeyUp(g_);
            break;
        case InputKind::Pause:
            PauseCommand(g_, controls_);
            break;
        case InputKind::SkipLevel:
            SkipLevel(g_, controls_);
            break;
        case InputKind::ShowNext:
            controls_.SetShowNextDown(input.on);
            break;
        case InputKind::Start:
            Run();
            break;
        case InputKind::Exit:
            g_.Playing = false;
            exiting_ = true;
            break;
    }
}

void Game::Start() {
    counts_ = {};
    StartGame(g_, controls_, view_);
}

void Game::Pump() {
    host_.PumpEvents();
    if (!Stopping() && g_.Playing && !controls_.PauseDown()) AskAutoplay();
}

PassResult Game::Pass() {
    for (GameObserver* o : observers_) o->PassStarting(g_);
    const bool landed = MovePiece(g_, clock_, view_);
    ++counts_.passes;
    for (GameObserver* o : observers_) o->PassDone(g_);
    if (!landed) return PassResult::Falling;
    const Lock lock = LockSequence(g_, controls_, view_);
    ++counts_.pieces;
    counts_.rows += lock.rows;
    for (GameObserver* o : observers_) o->LockDone(g_);
    return lock.fits ? PassResult::Locked : PassResult::GameOver;
}

void Game::End() {
    EndGame(g_, view_);
    for (GameObserver* o : observers_) o->GameOver(g_);
    AskAutoplay();  // the player lets go of whatever key is still down
}

void Game::Run() {
    if (g_.Playing) return;
    Start();
    PassPacer pacer(passRate_, clock_());
    for (;;) {
        Pump();
        if (Stopping()) return;
        if (controls_.PauseDown()) {
            // Nothing moves while paused: sleep until something happens, owe no passes after.
            host_.WaitForEvent();
            pacer.Restart(clock_());
            continue;
        }
        if (Pass() == PassResult::GameOver) break;
        host_.WaitUntil(pacer.Advance(clock_()));
        if (Stopping()) return;
    }
    End();
}

void Game::AskAutoplay() {
    if (!autoplay_) return;
    autoplayInputs_.clear();
    autoplay_(g_, autoplayInputs_);
    for (const Input& input : autoplayInputs_) Handle(input);
}

}  // namespace vardolin
