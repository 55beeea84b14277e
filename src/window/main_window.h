// SPDX-License-Identifier: MIT
// The game's one window, Form1: the playfield, the preview, the labels, the toggles, the menu,
// the About box and the best scores. It drives its game from the toolkit's own event loop: a
// timer runs each pass when it is due and shows the frames; nothing here waits or pumps events.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "demo/demo_game.h"
#include "draw/surface_view.h"
#include "files/game_record.h"
#include "game/frame_schedule.h"
#include "game/game.h"
#include "game/game_controls.h"
#include "game/game_observer.h"
#include "game/key_repeat.h"
#include "game/pass_pacer.h"
#include "rules/game_state.h"
#include "scores/best_scores.h"
#include "scores/score_file.h"
#include "window/frame_log.h"
#include "window/pass_driver.h"
#include "window/picture_box.h"
#include "window/window_look.h"
#ifdef VARDOLIN_SOUND
#include "window/window_sound.h"
#endif

namespace vardolin {

struct WindowOptions {
    int passRate = kDefaultPassRate;
    std::optional<uint32_t> seed;  // from the clock when not given
    // The real clock, which paces the passes and the frames; the game itself only ever reads
    // the passes' own clock, so that it can be played again from its inputs.
    GameClock clock = SteadySeconds;
    // The window's own repeat of a held arrow, in passes: the first repeat, then each next.
    int repeatDelay = kRepeatDelayPasses;
    int repeatEvery = kRepeatEveryPasses;
    // --record: each game is written there as a script when it ends or the window closes.
    std::optional<QString> record;
#ifdef VARDOLIN_SOUND
    bool mute = false;  // --mute: no sound this run, until the player turns it on
#endif
};

// The window drives the game: it holds its controls, shows its pictures and runs its passes.
class MainWindow : public QMainWindow,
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

    // The demo: the computer plays game after game through the keys until the window closes,
    // from the first turn of the event loop after the start-up.
    void EnableDemo();

    // Runs the pass that is due on the real clock, if one is, shows the frame it brings, and
    // sets the timer for the next. The timer calls it; tests that own the clock call it too.
    void RunDuePasses();
    // The passes of the current game so far, paused ones included: the passes' own clock.
    long long Passes() const { return driver_ ? driver_->Passes() : 0; }
    bool Closing() const { return closing_; }
    bool PauseDown() const { return game_ && game_->Paused(); }

    // The game's controls and view.
    void ShowPaused(bool paused) override;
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
    // The game as a script of its inputs, once one has started.
    const GameRecord& Record() const { return record_; }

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
#ifdef VARDOLIN_SOUND
    // The game's sounds, once the start-up has made its game: on or off, the volume, the output.
    WindowSound* Sound() {
        return sound_.get();
    }
#endif

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls(QWidget* client);
    void CreateMenu();
    void CreateShortcuts();
    void Send(const Input& input);
    void KeyPressed(int qtKey);
    void KeyReleased(int qtKey);
    bool Held() const {
        return menuOpen_ || aboutOpen_ || scoresOpen_;
    }
    void SetHeld(bool& reason, bool held);
    void UpdateTimeline();
    void WriteRecord();
    bool ScoresKept() const;
    void EnterBestScores(const GameState& g);
    void ShowScores(int marked);
    void ShowFrame();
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
    // The passes, run from the event loop on the real clock.
    std::unique_ptr<PassDriver> driver_;
    // Each game's seed, so that a game can be played again from its inputs alone.
    uint32_t nextSeed_ = 0;
    std::mt19937 seeds_;
    GameRecord record_;
    std::optional<double> demoRestartAt_;
    bool closing_ = false;
    bool aboutOpen_ = false;
    bool scoresOpen_ = false;  // the name prompt or the table is open
    std::unique_ptr<ScoreFile> scores_;
    bool menuOpen_ = false;
    KeyRepeat repeat_;
    FrameLog frameLog_ = FrameLog::FromEnvironment();
    std::unique_ptr<DemoPlayer> demo_;
#ifdef VARDOLIN_SOUND
    std::unique_ptr<WindowSound> sound_;
#endif
};

}  // namespace vardolin
