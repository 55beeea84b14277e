// SPDX-License-Identifier: MIT
// What hosts a game without a screen: script events, a clock of passes, traces, recordings and
// checks of the game's rules.
#include "headless/headless_run.h"

#include <algorithm>

#include "draw/surface.h"
#include "files/trace.h"
#include "rules/geometry.h"
#include "rules/invariants.h"

namespace vardolin {

HeadlessRun::HeadlessRun(HeadlessOptions options, std::vector<ScriptEvent> script,
                         std::FILE* traceOut, const Surfaces* pictures)
    : options_(options), script_(std::move(script)), traceOut_(traceOut), pictures_(pictures) {}

bool HeadlessRun::Closing() const {
    return !breach_.empty() || !writeFault_.empty() || stalled_ || stopped_ ||
           (options_.passes > 0 && pass_ > options_.passes);
}

void HeadlessRun::WaitForEvent() {
    // Only the Pause command ends a pause: a press, a release or Skip Level leaves the game
    // standing still, and the demo player touches nothing meanwhile.
    const auto rest = script_.begin() + std::ptrdiff_t(nextEvent_);
    const bool canGoOn = std::any_of(
        rest, script_.end(), [](const ScriptEvent& e) { return e.input.kind == InputKind::Pause; });
    if (!canGoOn) {
        stalled_ = true;
        return;
    }
    // The paused passes before the next event change nothing and write nothing: the run goes
    // straight to the last of them, however far off the event is, and counts them all the same.
    long long lastQuiet = script_[nextEvent_].pass - 1;
    if (options_.passes > 0) lastQuiet = std::min(lastQuiet, options_.passes);
    pass_ = std::max(pass_, lastQuiet);
}

// A failed write stops the run: a trace or a recording with a hole in it would mislead.
void HeadlessRun::Wrote(std::FILE* file, const char* what) {
    if (std::ferror(file) && writeFault_.empty()) writeFault_ = what;
}

void HeadlessRun::PumpEvents() {
    ++pass_;
    gameOver_ = false;
    if (call_ && pass_ % callEvery_ == 0) call_();
    if (stopAsked_ && stopAsked_->load()) stopped_ = true;
    if (Closing()) {
        cutAtPump_ = true;
        return;
    }
    while (nextEvent_ < script_.size() && script_[nextEvent_].pass <= pass_) {
        if (script_[nextEvent_].pass == pass_) game_->Handle(script_[nextEvent_].input);
        ++nextEvent_;
    }
}

void HeadlessRun::InputArriving(const Input& input) {
    if (!record_) return;
    const std::string line = ScriptLine(gameOver_ ? pass_ + 1 : pass_, input);
    if (line.empty()) return;
    std::fprintf(record_, "%s\n", line.c_str());
    Wrote(record_, "the recording");
}

void HeadlessRun::PassStarting(const GameState& g) {
    if (options_.check) before_ = g.Board;
}

void HeadlessRun::Picture() {
    if (!writeFault_.empty() || writePicture_(&pictureFault_)) return;
    writeFault_ = "the pictures";
}

void HeadlessRun::PassDone(const GameState& g) {
    if (options_.trace) {
        std::fprintf(traceOut_, "%s\n", PassTrace(pass_, g).c_str());
        Wrote(traceOut_, "the trace");
    }
    if (writePicture_ && pass_ % pictureEvery_ == 0) Picture();
    if (!options_.check) return;
    std::string broken = BrokenInvariant(g);
    if (broken.empty() && g.Landed) broken = BrokenSettling(g, before_);
    if (!broken.empty()) Breached(broken);
}

void HeadlessRun::LockDone(const GameState& g) {
    if (options_.trace) {
        std::fprintf(traceOut_, "%s\n", LockTrace(pass_, g).c_str());
        Wrote(traceOut_, "the trace");
    }
    if (writePicture_) Picture();
    if (options_.check && pictures_) {
        const std::string broken = PictureDisagrees(g);
        if (!broken.empty()) Breached(broken);
    }
}

void HeadlessRun::GameOver(const GameState& g) {
    if (options_.trace) {
        std::fprintf(traceOut_, "%s\n", GameOverTrace(pass_, g).c_str());
        Wrote(traceOut_, "the trace");
    }
    gameOver_ = true;
}

void HeadlessRun::Breached(const std::string& what) {
    if (breach_.empty()) breach_ = "pass " + std::to_string(pass_) + ": " + what;
}

// Right after a lock the playfield shows the well: the centre of a cell is black exactly where
// the cell is free.
std::string HeadlessRun::PictureDisagrees(const GameState& g) const {
    const QImage& field = pictures_->Picture1.Image();
    for (int r = 1; r <= kWellRows; ++r)
        for (int c = 1; c <= kWellColumns; ++c) {
            const bool black = field.pixel(CellMiddle(c), CellMiddle(r)) == kBlack;
            if (black != (g.Board(c, r) == kFree))
                return "the picture of cell (" + std::to_string(c) + ", " + std::to_string(r) +
                       ") disagrees with the well";
        }
    return "";
}

}  // namespace vardolin
