// SPDX-License-Identifier: MIT
// The game's one window, Form1: the playfield, the preview, the labels, the toggles, the menu,
// the clock, the About box and the best scores, and the game loop's way to the screen.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "demo/demo_game.h"
#include "draw/surface_view.h"
#include "game/frame_schedule.h"
#include "game/game.h"
#include "game/game_controls.h"
#include "game/game_host.h"
#include "game/game_observer.h"
#include "game/key_repeat.h"
#include "game/pass_pacer.h"
#include "rules/game_state.h"
#include "scores/best_scores.h"
#include "scores/score_file.h"
#include "window/frame_log.h"
#include "window/picture_box.h"
#include "window/window_look.h"

namespace vardolin {

struct WindowOptions {
    int passRate = kDefaultPassRate;
    std::optional<uint32_t> seed;  // from the clock when not given
    GameClock clock = SteadySeconds;
    // The window's own repeat of a held arrow, in passes: the first repeat, then each next.
    int repeatDelay = kRepeatDelayPasses;
    int repeatEvery = kRepeatEveryPasses;
};

// The contrast of two colours, 1 to 21: readable text stands at 3 or more against its face.

// The window hosts the game: it pumps its events, holds its controls and shows its pictures.
class MainWindow : public QMainWindow,
                   public GameHost,
                   public GameControls,
                   public SurfaceView,
                   public GameObserver {
  public:
    explicit MainWindow(WindowOptions options = {});

    // The start-up sequence: the pictures, the seed, the empty grid, the catalogue, the toggles.
    // False with a message naming the file and the fault; the window must not be shown then.
    bool StartUp(const QString& directory, QString* error);

    // The game the window owns, once the start-up has loaded its files.
    Game& TheGame() { return *game_; }
    const GameState& State() const { return game_->State(); }

    // The commands of the Game menu and the buttons.
    void StartCommand();
    void AboutCommand();
    void SkipLevelCommand();
    void PauseMenuCommand();
    void BestScoresCommand();
    void ExitCommand();
    void ClockTick();

    // The demo: the computer plays game after game through the keys until the window closes,
    // from the first turn of the event loop after the start-up.
    void EnableDemo();

    // The game's host, controls and view.
    void PumpEvents() override;
    void WaitUntil(double deadline) override;
    void WaitForEvent() override;
    bool Closing() const override { return closing_; }
    bool PauseDown() const override;
    void SetPauseDown(bool down) override;
    bool ShowNextDown() const override;
    void SetShowNextDown(bool down) override;
    void EnableToggles() override;
    void FocusPlayfield() override;
    void SetScoreText(const std::string& text) override;
    void SetClockText(const std::string& text) override;
    void SetLevelText(const std::string& text) override;
    void DrawPiece(const GameState& g, int shape, int x, int y) override;
    // The game's moments the window follows: the passes, for the key repeat and the frames;
    // key presses, for the frame log; the end of a game, which shows at once and may enter the
    // best scores when it was played here at the game's own pace.
    void PassStarting(const GameState&) override;
    void PassDone(const GameState&) override;
    void InputArriving(const Input& input) override;
    void GameOver(const GameState& g) override;

    // Stand-ins for the two dialogs of the best scores, for tests that must not wait on a
    // dialog: the answer to the name prompt (nothing: the player declined), and the table shown.
    std::function<std::optional<QString>(const QString& suggested)> askName;
    std::function<void(const ScoreTable& table, int marked)> showScores;
    // The best scores, read when first needed from the user's data directory.
    ScoreFile& Scores();

    // The controls, for tests that drive the window as a player would.
    PictureBox* Picture1() const { return picture1_; }
    PictureBox* Picture2() const { return picture2_; }
    QPushButton* Check1() const { return check1_; }
    QPushButton* Check2() const { return check2_; }
    QPushButton* Command1() const { return command1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label4() const { return label4_; }
    // A command of the Game menu by its object name ("Game_Start"), whatever its caption says.
    QAction* GameAction(const QString& name) const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls(QWidget* client);
    void CreateMenu();
    void CreateShortcuts();
    void Send(const Input& input);
    void KeyPressed(int qtKey);
    void KeyReleased(int qtKey);
    void HoldWhileMenuOpen();
    bool ScoresKept() const;
    void EnterBestScores(const GameState& g);
    void ShowScores(int marked);
    void ShowFrameIfDue(double nextPassDue);
    bool OnScreen() const;
    double RefreshRate() const;

    WindowOptions options_;
    std::unique_ptr<Game> game_;
    QImage background_;
    PictureBox* picture1_ = nullptr;
    PictureBox* picture2_ = nullptr;
    QPushButton* check1_ = nullptr;
    QPushButton* check2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QTimer timer1_;
    QTimer wake_;
    bool closing_ = false;
    bool aboutOpen_ = false;
    bool scoresOpen_ = false;  // the name prompt or the table is open
    std::unique_ptr<ScoreFile> scores_;
    bool menuOpen_ = false;
    KeyRepeat repeat_;
    // While a game is in play, the frames it is shown in; a frame may come due after each pass.
    std::optional<FrameSchedule> frames_;
    bool passJustRun_ = false;
    FrameLog frameLog_ = FrameLog::FromEnvironment();
    std::unique_ptr<DemoPlayer> demo_;
};

}  // namespace vardolin
