// A game window without a screen: its events come from a script or the demo player, its clock is
// the pass count, and it can trace every pass and check the game's rules as it goes.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "control/script.h"
#include "control/unattended_window.h"
#include "ui/surface_window.h"

namespace vardolin {

class DemoPlayer;

struct HeadlessOptions {
    int rate = 240;
    long long passes = 0;  // 0: no limit
    bool trace = false;
    bool check = false;
    bool draw = true;
};

class HeadlessWindow : public UnattendedWindow<SurfaceGameWindow> {
  public:
    HeadlessWindow(GameState& g, HeadlessOptions options, std::vector<ScriptEvent> script,
                   DemoPlayer* demo, std::FILE* traceOut);

    // Writes every event the run delivers as a script line, so the run can be replayed.
    void RecordTo(std::FILE* record) { record_ = record; }

    long long Passes() const { return pass_; }
    long long Pieces() const { return pieces_; }
    long long Rows() const { return rows_; }
    // The first rule the game broke in a checked run; empty while none is.
    const std::string& Breach() const { return breach_; }

    void PumpEvents() override;
    bool Closing() const override;
    bool PauseDown() const override { return pauseDown_; }
    void SetPauseDown(bool down) override { pauseDown_ = down; }
    bool ShowNextDown() const override { return showNextDown_; }

    void ClearPlayfield() override;
    void DrawGrid() override;
    void DrawPiece(GameState& g, int lastShape, int shape, int x, int y, int lastX,
                   int lastY) override;
    void CollapseRowImage(int row) override;
    void ShowGameOver() override;

    void PassStarting(const GameState& g) override;
    void PassDone(const GameState& g) override;
    void LockDone(const GameState& g) override;
    void GameOver(const GameState& g) override;

  private:
    void DemoActs(long long pass);
    void Deliver(const ScriptEvent& e);
    void Record(const ScriptEvent& e);
    void Breached(const std::string& what);
    std::string PictureDisagrees() const;

    GameState& g_;
    HeadlessOptions options_;
    std::vector<ScriptEvent> script_;
    size_t nextEvent_ = 0;
    DemoPlayer* demo_;
    std::FILE* traceOut_;
    std::FILE* record_ = nullptr;
    long long pass_ = 0;
    long long pieces_ = 0;
    long long rows_ = 0;
    bool pauseDown_ = false;
    bool showNextDown_ = true;
    BoardGrid before_{};
    std::string breach_;
};

}  // namespace vardolin
