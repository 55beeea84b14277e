// SPDX-License-Identifier: MIT
// What the window's tests share: a clock the test owns and a loop that drives the window on it,
// steps run after given passes, the fixture of a started window, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>

#include <unistd.h>
#include <QDate>
#include <QTemporaryFile>

#include "app/command_line.h"
#include "draw/box_rect.h"
#include "draw/game_files.h"
#include "draw/window_fonts.h"
#include "files/trace.h"
#include "game/game_observer.h"
#include "game/key_repeat.h"
#include "rules/contact_maps.h"
#include "rules/geometry.h"
#include "scores/score_file.h"
#include "support/environment_value.h"
#include "vardolin/install_paths.h"
#include "vardolin/version.h"
#include "window/main_window.h"

namespace vardolin::window_testing {

const QString kDataDir = VARDOLIN_DATA_DIR;
const char* const kGameFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp", "Paused.bmp",
                                  "Pieces.dat"};

// Counts the passes of the window's game and runs each step of a test in the event pump after
// its pass, as a player's action would come in.
class PassSteps : public GameObserver {
  public:
    void Add(int pass, std::function<void()> step) { steps_.emplace(pass, std::move(step)); }
    int Passes() const { return passes_; }
    int Presses() const { return presses_; }
    // The passes (counted so far) at which presses reached the game.
    const std::vector<int>& PressedAt() const { return pressedAt_; }
    void InputArriving(const Input& input) override {
        if (input.kind != InputKind::Press) return;
        ++presses_;
        pressedAt_.push_back(passes_);
    }
    void PassDone(const GameState&) override {
        ++passes_;
        while (!steps_.empty() && steps_.begin()->first <= passes_) {
            QTimer::singleShot(0, std::move(steps_.begin()->second));
            steps_.erase(steps_.begin());
        }
    }

  private:
    int passes_ = 0;
    int presses_ = 0;
    std::vector<int> pressedAt_;
    std::multimap<int, std::function<void()>> steps_;
};

// Runs a step after the event loop has turned the given number of times, for moments in which
// no pass runs (the game paused).
inline void AfterEventTurns(int turns, std::function<void()> step) {
    if (turns == 0) {
        step();
        return;
    }
    QTimer::singleShot(0, [turns, step = std::move(step)]() mutable {
        AfterEventTurns(turns - 1, std::move(step));
    });
}

// The real clock of a window under test: it moves only when the test moves it, so that the
// passes a test counts hold however loaded the machine is.
struct TestClock {
    double now = 100.0;
    std::multimap<double, std::function<void()>> steps;
    GameClock Clock() {
        return [this] { return now; };
    }
    // Runs a step once the clock has reached a time: for moments in which no pass should run
    // however long they last.
    void At(double time, std::function<void()> step) { steps.emplace(time, std::move(step)); }
    void After(double seconds, std::function<void()> step) { At(now + seconds, std::move(step)); }
};

// A window's options on the test's own clock.
inline WindowOptions TestOptions(TestClock& clock, int rate = 240, uint32_t seed = 7u,
                                 std::optional<QString> record = std::nullopt) {
    WindowOptions options;
    options.passRate = rate;
    options.seed = seed;
    options.clock = clock.Clock();
    options.record = std::move(record);
    return options;
}

// Drives a window as the toolkit's loop would on a quiet machine: the clock moves on by one
// pass period, the window runs what is due, the events run, and again, until done says so or the
// turns run out.
inline bool Drive(MainWindow& window, TestClock& clock, const std::function<bool()>& done,
                  int turns = 200000) {
    for (int turn = 0; turn < turns; ++turn) {
        window.RunDuePasses();
        QCoreApplication::processEvents();
        if (done()) return true;
        clock.now += 1.0 / 240;
        while (!clock.steps.empty() && clock.steps.begin()->first <= clock.now) {
            auto step = std::move(clock.steps.begin()->second);
            clock.steps.erase(clock.steps.begin());
            step();
        }
    }
    return false;
}

// A real key event on the playfield, as the toolkit delivers a player's key.
inline void SendKey(MainWindow& window, int qtKey, bool press) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Picture1(), &event);
}

// True when a picture box shows the given picture inside its border.
inline bool Shows(QWidget* box, const QImage& picture) {
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage inner = shown.copy(2, 2, picture.width(), picture.height());
    return inner == picture.convertToFormat(QImage::Format_RGB32);
}

// Leaves the falling piece no room to come in: it rests at once on a row across the top, and the
// next piece does not fit.
inline void FillTheTop(GameState& s) {
    for (int c = 2; c <= 10; ++c) s.Board(c, 3) = kSolid;
    BuildContactMaps(s, s.CurShape);
    s.PieceY = 20.0f;
    s.RestSince = 1.0;
}

inline QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Standard error written to a file for a while, to read what the program reported.
class StderrCapture {
  public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~StderrCapture() { Take(); }
    QString Take() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

  private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// The passes after which a widget was painted.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* widget, const PassSteps& steps) : steps_(steps) {
        widget->installEventFilter(this);
    }
    const std::vector<int>& AfterPasses() const { return passes_; }
    void Clear() { passes_.clear(); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) passes_.push_back(steps_.Passes());
        return false;
    }

  private:
    const PassSteps& steps_;
    std::vector<int> passes_;
};

// The screen's refresh rate as the window reads it at a game's first pass, for one test.
class RefreshRateForTest {
  public:
    explicit RefreshRateForTest(const char* hertz) { qputenv("VARDOLIN_REFRESH_HZ", hertz); }
    ~RefreshRateForTest() { qunsetenv("VARDOLIN_REFRESH_HZ"); }
};

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts with no best scores; the dialogs answer through the hooks.
        QFile::remove(DefaultScorePath());
        QFile::remove(DefaultSettingsPath());
        window.askName = [this](const QString& suggested) {
            suggestions << suggested;
            return answer;
        };
        window.showScores = [this](const ScoreTable& table, int marked) {
            shown.push_back({table, marked});
        };
        QString error;
        ASSERT_TRUE(window.StartUp(kDataDir, &error)) << error.toStdString();
        window.TheGame().Watch(&steps);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Runs a game, doing each step after its pass; the last step must end the game or the
    // window. A game that runs on past its steps fails the test instead of hanging it.
    void PlayGame(std::vector<std::pair<int, std::function<void()>>> plan) {
        int last = 0;
        for (auto& [pass, step] : plan) {
            last = std::max(last, pass);
            steps.Add(pass, std::move(step));
        }
        steps.Add(last + 2000, [this] {
            ADD_FAILURE() << "the game went on past its last step";
            window.close();
        });
        window.GameAction("Game_Start")->trigger();
        EXPECT_TRUE(Drive(window, clock, [this] { return !g().Playing || window.Closing(); }))
            << "the game never ended";
    }
    void Key(int qtKey, bool press = true, bool autoRepeat = false) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                        QString(), autoRepeat);
        QCoreApplication::sendEvent(window.Picture1(), &event);
    }
    void Arrange(const std::function<void(GameState&)>& setUp) { window.TheGame().Arrange(setUp); }
    const GameState& g() const { return window.State(); }

    TestClock clock;
    MainWindow window{TestOptions(clock)};
    PassSteps steps;
    std::optional<QString> answer = "Tester";
    QStringList suggestions;
    std::vector<std::pair<ScoreTable, int>> shown;
};

}  // namespace vardolin::window_testing
