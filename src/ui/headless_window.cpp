// A game window without a screen: its events come from a script or the demo player, its clock is
// the pass count, and it can trace every pass and check the game's rules as it goes.
#include "headless_window.h"

#include "control/demo_player.h"
#include "control/invariants.h"
#include "control/player_input.h"
#include "control/trace.h"

namespace vardolin {

HeadlessWindow::HeadlessWindow(GameState& g, HeadlessOptions options,
                               std::vector<ScriptEvent> script, DemoPlayer* demo,
                               std::FILE* traceOut)
    : g_(g), options_(options), script_(std::move(script)), demo_(demo), traceOut_(traceOut) {
    // Every reading during pass p gives the same time, so a run depends on nothing but its
    // options and its input.
    g_.Clock = [this] { return 1.0 + double(std::max(pass_, 1LL) - 1) / double(options_.rate); };
}

bool HeadlessWindow::Closing() const {
    return !breach_.empty() || (options_.passes > 0 && pass_ > options_.passes);
}

void HeadlessWindow::PumpEvents() {
    ++pass_;
    if (Closing()) return;
    while (nextEvent_ < script_.size() && script_[nextEvent_].pass <= pass_) {
        if (script_[nextEvent_].pass == pass_) Deliver(script_[nextEvent_]);
        ++nextEvent_;
    }
    if (g_.Playing && !pauseDown_) DemoActs(pass_);
}

// The demo player's keys go through the same delivery as a script's, so a recording of them
// replays the run.
void HeadlessWindow::DemoActs(long long pass) {
    if (!demo_) return;
    std::vector<DemoKey> keys;
    demo_->Act(g_, keys);
    for (const DemoKey& key : keys) {
        ScriptEvent e;
        e.pass = pass;
        e.kind = key.press ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
        e.code = key.code;
        Deliver(e);
    }
}

void HeadlessWindow::Deliver(const ScriptEvent& e) {
    Record(e);
    switch (e.kind) {
        case ScriptEvent::Kind::Press:
            KeyDown(g_, e.code);
            break;
        case ScriptEvent::Kind::Release:
            KeyUp(g_);
            break;
        case ScriptEvent::Kind::Pause:
            PauseCommand(g_, *this);
            break;
        case ScriptEvent::Kind::Skip:
            SkipLevel(g_, *this);
            break;
        case ScriptEvent::Kind::ShowNext:
            showNextDown_ = e.on;
            break;
    }
}

void HeadlessWindow::Record(const ScriptEvent& e) {
    if (!record_) return;
    static const char* const kArrows[] = {"Left", "Up", "Right", "Down"};
    std::string what;
    switch (e.kind) {
        case ScriptEvent::Kind::Press:
            what = "press ";
            what += e.code >= kKeyLeft && e.code <= kKeyDown
                        ? std::string(kArrows[e.code - kKeyLeft])
                        : std::to_string(e.code);
            break;
        case ScriptEvent::Kind::Release:
            what = "release";
            break;
        case ScriptEvent::Kind::Pause:
            what = "pause";
            break;
        case ScriptEvent::Kind::Skip:
            what = "skip";
            break;
        case ScriptEvent::Kind::ShowNext:
            what = e.on ? "shownext on" : "shownext off";
            break;
    }
    std::fprintf(record_, "%lld %s\n", e.pass, what.c_str());
}

void HeadlessWindow::ClearPlayfield() {
    if (options_.draw) SurfaceGameWindow::ClearPlayfield();
}

void HeadlessWindow::DrawGrid() {
    if (options_.draw) SurfaceGameWindow::DrawGrid();
}

void HeadlessWindow::DrawPiece(GameState& g, int lastShape, int shape, int x, int y, int lastX,
                               int lastY) {
    if (options_.draw)
        SurfaceGameWindow::DrawPiece(g, lastShape, shape, x, y, lastX, lastY);
    else
        g.BackSaved = true;
}

void HeadlessWindow::CollapseRowImage(int row) {
    ++rows_;
    if (options_.draw) SurfaceGameWindow::CollapseRowImage(row);
}

void HeadlessWindow::ShowGameOver() {
    if (options_.draw) SurfaceGameWindow::ShowGameOver();
}

void HeadlessWindow::PassStarting(const GameState& g) {
    if (options_.check) before_ = g.Board;
}

void HeadlessWindow::PassDone(const GameState& g) {
    if (options_.trace) std::fprintf(traceOut_, "%s\n", PassTrace(pass_, g).c_str());
    if (!options_.check) return;
    std::string broken = BrokenInvariant(g);
    if (broken.empty() && g.Landed) broken = BrokenSettling(g, before_);
    if (!broken.empty()) Breached(broken);
}

void HeadlessWindow::LockDone(const GameState& g) {
    ++pieces_;
    if (options_.trace) std::fprintf(traceOut_, "%s\n", LockTrace(pass_, g).c_str());
    if (options_.check && options_.draw) {
        const std::string broken = PictureDisagrees();
        if (!broken.empty()) Breached(broken);
    }
}

void HeadlessWindow::GameOver(const GameState& g) {
    if (options_.trace) std::fprintf(traceOut_, "%s\n", GameOverTrace(pass_, g).c_str());
    // The player lets go of whatever key is still down. Nothing happens before the next pump,
    // so the recording puts the release there.
    DemoActs(pass_ + 1);
}

void HeadlessWindow::Breached(const std::string& what) {
    if (breach_.empty()) breach_ = "pass " + std::to_string(pass_) + ": " + what;
}

// Right after a lock the playfield shows the well: the centre of a cell is black exactly where
// the cell is free.
std::string HeadlessWindow::PictureDisagrees() const {
    const QImage& field = pictures_.Picture1.Image();
    for (int r = 1; r <= kWellRows; ++r)
        for (int c = 1; c <= kWellColumns; ++c) {
            const bool black = (field.pixel(24 * c - 12, 24 * r - 12) & 0xffffff) == 0;
            if (black != (g_.Board(c, r) == kFree))
                return "the picture of cell (" + std::to_string(c) + ", " + std::to_string(r) +
                       ") disagrees with the well";
        }
    return "";
}

}  // namespace vardolin
