// SPDX-License-Identifier: MIT
// What hosts a game without a screen: its events come from a script (the demo player acts through
// the game itself), its clock is the pass count, and it traces every pass, records every input and
// checks the game's rules as it goes.
#pragma once

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "draw/playfield_drawing.h"
#include "files/script.h"
#include "game/game.h"
#include "game/game_host.h"
#include "game/game_observer.h"
#include "game/pass_pacer.h"

namespace vardolin {

struct HeadlessOptions {
    int rate = kDefaultPassRate;
    long long passes = 0;  // 0: no limit
    bool trace = false;
    bool check = false;
    bool draw = true;
};

class HeadlessRun : public GameHost, public GameObserver {
  public:
    // pictures: the playfield to check against the well after each lock, when it is drawn.
    HeadlessRun(HeadlessOptions options, std::vector<ScriptEvent> script, std::FILE* traceOut,
                const Surfaces* pictures);

    // The game the script's events go to; it must be attached before it runs.
    void Attach(Game& game) { game_ = &game; }
    // Writes every input the game takes as a script line, so the run can be replayed.
    void RecordTo(std::FILE* record) { record_ = record; }
    // Writes a picture every given number of passes and after every lock, through write, which
    // gives false and the reason when it cannot; the first failure stops the run.
    void PicturesEvery(long long passes, std::function<bool(std::string*)> write) {
        pictureEvery_ = passes;
        writePicture_ = std::move(write);
    }
    // What could not be written of the pictures, in words.
    const std::string& PictureFault() const { return pictureFault_; }
    // Calls back after every count passes, for a display of how far the run has come; it must
    // leave the game alone.
    void EveryPasses(long long count, std::function<void()> call) {
        callEvery_ = count;
        call_ = std::move(call);
    }

    // Every reading during pass p gives the same time, so a run depends on nothing but its
    // options and its input.
    double Clock() const { return 1.0 + double(std::max(pass_, 1LL) - 1) / double(options_.rate); }
    // The passes the run went through; a pass whose pump found the run closing never ran.
    long long Passes() const { return cutAtPump_ ? pass_ - 1 : pass_; }
    // The first rule the game broke in a checked run; empty while none is.
    const std::string& Breach() const { return breach_; }
    // What could not be written (the trace or the recording); empty while all was.
    const std::string& WriteFault() const { return writeFault_; }
    // True when the run stopped paused with no pause left in its script to resume it.
    bool Stalled() const { return stalled_; }
    // Ends the run before the next pass once *asked is set, as an interrupt does. The request is
    // taken up only at the next pump, so the pass under way runs whole and the run ends between
    // two passes.
    void StopWhen(const std::atomic<bool>* asked) { stopAsked_ = asked; }

    void PumpEvents() override;
    // Nothing but a pause in the script can wake a paused run: with none left, it stops; with
    // one to come, the run moves on to the pass before the next event.
    void WaitForEvent() override;
    bool Closing() const override;

    void InputArriving(const Input& input) override;
    void PassStarting(const GameState& g) override;
    void PassDone(const GameState& g) override;
    void LockDone(const GameState& g) override;
    void GameOver(const GameState& g) override;

  private:
    void Breached(const std::string& what);
    void Wrote(std::FILE* file, const char* what);
    void Picture();
    std::string PictureDisagrees(const GameState& g) const;

    HeadlessOptions options_;
    std::vector<ScriptEvent> script_;
    size_t nextEvent_ = 0;
    std::FILE* traceOut_;
    const Surfaces* pictures_;
    Game* game_ = nullptr;
    std::FILE* record_ = nullptr;
    long long callEvery_ = 0;
    std::function<void()> call_;
    long long pass_ = 0;
    bool cutAtPump_ = false;
    // Inputs after game over come before the next pump: a replay delivers them there.
    bool gameOver_ = false;
    BoardGrid before_{};
    std::string breach_;
    std::string writeFault_;
    long long pictureEvery_ = 0;
    std::function<bool(std::string*)> writePicture_;
    std::string pictureFault_;
    bool stalled_ = false;
    const std::atomic<bool>* stopAsked_ = nullptr;  // set by a signal
    bool stopped_ = false;
};

}  // namespace vardolin
