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
#include <set>

#include "demo/demo_game.h"
#include "draw/surface_view.h"
#include "files/game_record.h"
#include "files/script.h"
#include "game/frame_schedule.h"
#include "game/game.h"
#include "game/game_controls.h"
#include "game/game_observer.h"
#include "game/key_input.h"
#include "game/key_repeat.h"
#include "game/pass_pacer.h"
#include "rules/game_state.h"
#include "scores/best_scores.h"
#include "scores/score_file.h"
#include "window/frame_log.h"
#include "window/pass_driver.h"
#include "window/picture_box.h"
#include "window/settings.h"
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
    // Given on the command line, they win over the settings for this run.
    std::optional<int> repeatDelay;
    std::optional<int> repeatEvery;
    // The settings file, and the zoom the program started with.
    QString settingsPath = DefaultSettingsPath();
    int zoomInEffect = 100;
    // --record: each game is written there as a script when it ends or the window closes.
    std::optional<QString> record;
    // The game pauses when the window loses the keyboard to another window or is minimised.
    bool autoPause = true;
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
    void SettingsCommand();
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
    // Whether the game pauses when nobody is at its keys, as the settings say.
    void SetAutoPause(bool on) { options_.autoPause = on; }
    // What the playfield shows while the game is paused.
    const QImage& PausedPicture() const { return pausedPicture_; }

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

    // Plays a recording again in the window, in place of any game; false, with why in words,
    // when it cannot be (no header, another catalogue, another pace).
    bool Watch(const Recording& recording, QString* error);
    // Reads a recording file and watches it; a message box says why it cannot be.
    void WatchFile(const QString& path);
    bool Replaying() const { return replay_.has_value(); }
    // Watches the recording of a row of the best scores, as its Watch button does.
    void WatchBestScore(int row);

    // Stand-ins for the two dialogs of the best scores, for tests that must not wait on a
    // dialog: the answer to the name prompt (nothing: the player declined), and the table shown.
    std::function<std::optional<QString>(const QString& suggested)> askName;
    // A stand-in for the question asked by Start during a game: true abandons the game.
    std::function<bool()> askAbandon;
    // A stand-in for the Settings dialog: the settings chosen, or nothing for Cancel.
    std::function<std::optional<Settings>(const Settings& shown)> askSettings;
    // The settings in use, as the player last saved them.
    const Settings& CurrentSettings() const { return settings_; }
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
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls(QWidget* client);
    void CreateMenu();
    void Send(const Input& input);
    void AskAbandon();
    void StartNewGame();
    void KeyPressed(int qtKey);
    void KeyReleased(int qtKey);
    bool Held() const {
        return menuOpen_ || aboutOpen_ || scoresOpen_ || askOpen_ || settingsOpen_;
    }
    void SetHeld(bool& reason, bool held);
    void UpdateTimeline();
    void WriteRecord();
    void ReplayPass();
    bool ReplayKey(int qtKey);
    void PauseReplay();
    void EndReplay();
    void ShowReplayTitle();
    void ApplySettings(const Settings& settings);
    void CreateViewMenu();
    void ChooseZoom(int zoom);
    bool ZoomFits(int zoom) const;
    void PlaceOnScreen();
    int GameCodeOf(int qtKey) const;
    int RepeatDelay() const {
        return options_.repeatDelay.value_or(settings_.repeatDelay);
    }
    int RepeatEvery() const {
        return options_.repeatEvery.value_or(settings_.repeatEvery);
    }
    void PauseForThePlayer();
    bool OursActive() const;
    bool ScoresKept() const;
    void EnterBestScores(const GameState& g);
    void ShowScores(int marked);
    QString ReplaysFolder();
    QString KeepReplay();
    void DropReplaysOutOfTheTable();
    std::optional<Recording> ReplayOf(const ScoreEntry& entry);
    void ShowFrame();
    bool OnScreen() const;
    double RefreshRate() const;

    WindowOptions options_;
    std::unique_ptr<Game> game_;
    QImage background_;
    QImage pausedPicture_;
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
    // A recording being watched: its inputs, the next to come, its last pass, its pace.
    struct Replay {
        std::vector<ScriptEvent> events;
        size_t next = 0;
        std::optional<long long> last;
        int speed = 1;
        bool paused = false;
    };
    std::optional<Replay> replay_;
    std::set<std::string> reportedReplays_;  // recordings of the table said to be unusable
    std::string catalogue_;  // the checksum of the catalogue the games are played with
    std::optional<double> demoRestartAt_;
    bool closing_ = false;
    bool aboutOpen_ = false;
    bool scoresOpen_ = false;  // the name prompt or the table is open
    bool askOpen_ = false;     // Start asks whether to abandon the game
    bool settingsOpen_ = false;
    SettingsFile settingsFile_;
    Settings settings_;
    std::vector<QAction*> zooms_;
    std::unique_ptr<ScoreFile> scores_;
    bool menuOpen_ = false;
    KeyInput keys_;
    FrameLog frameLog_ = FrameLog::FromEnvironment();
    std::unique_ptr<DemoPlayer> demo_;
#ifdef VARDOLIN_SOUND
    std::unique_ptr<WindowSound> sound_;
#endif
};

}  // namespace vardolin
