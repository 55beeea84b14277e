// SPDX-License-Identifier: MIT
// The main window driven as a player would: its layout, a game through real key events, Pause,
// Skip Level, the clock, Exit during a game, game over, and every start-up failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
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
#include "game/game_observer.h"
#include "game/key_repeat.h"
#include "rules/contact_maps.h"
#include "rules/geometry.h"
#include "scores/score_file.h"
#include "support/environment_value.h"
#include "vardolin/install_paths.h"
#include "vardolin/version.h"
#include "window/main_window.h"

namespace vardolin {
namespace {

const QString kDataDir = VARDOLIN_DATA_DIR;
const char* const kGameFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp", "Pieces.dat"};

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
void AfterEventTurns(int turns, std::function<void()> step) {
    if (turns == 0) {
        step();
        return;
    }
    QTimer::singleShot(0, [turns, step = std::move(step)]() mutable {
        AfterEventTurns(turns - 1, std::move(step));
    });
}

// Runs a step once the game clock has reached a time, turning the event loop meanwhile: for
// moments in which no pass should run however long they last.
void AtGameTime(const Game& game, double time, std::function<void()> step) {
    if (game.Now() >= time) {
        step();
        return;
    }
    QTimer::singleShot(1, [&game, time, step = std::move(step)]() mutable {
        AtGameTime(game, time, std::move(step));
    });
}

// Leaves the falling piece no room to come in: it rests at once on a row across the top, and the
// next piece does not fit.
void FillTheTop(GameState& s) {
    for (int c = 2; c <= 10; ++c) s.Board(c, 3) = kSolid;
    BuildContactMaps(s, s.CurShape);
    s.PieceY = 20.0f;
    s.RestSince = 1.0;
}

QByteArray FileContents(const QString& path) {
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
    }
    void Key(int qtKey, bool press = true, bool autoRepeat = false) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                        QString(), autoRepeat);
        QCoreApplication::sendEvent(window.Picture1(), &event);
    }
    void Arrange(const std::function<void(GameState&)>& setUp) { window.TheGame().Arrange(setUp); }
    const GameState& g() const { return window.State(); }

    MainWindow window{WindowOptions{240, 7u}};
    PassSteps steps;
    std::optional<QString> answer = "Tester";
    QStringList suggestions;
    std::vector<std::pair<ScoreTable, int>> shown;
};

TEST_F(Window, OpensWithItsControlsInPlace) {
    // The client area and the playfield are the figures the game is built around.
    EXPECT_EQ(window.centralWidget()->size(), QSize(443, 481));
    EXPECT_EQ(window.Picture1()->geometry(), QRect(10, 52, 244, 414));
    EXPECT_EQ(window.pos(), QPoint(183, 71));
    EXPECT_TRUE(window.windowTitle().contains("Vardolin"));
    // Every other control in its own place, the one the background picture is drawn around.
    struct Place {
        const char* name;
        QWidget* control;
        Box box;
    };
    const Place places[] = {
        {"Picture1", window.Picture1(), kPicture1Box},
        {"Picture2", window.Picture2(), kPicture2Box},
        {"Check1", window.Check1(), kCheck1Box},
        {"Check2", window.Check2(), kCheck2Box},
        {"Command1", window.Command1(), kCommand1Box},
        {"Label1", window.Label1(), kLabel1Box},
        {"Label2", window.Label2(), kLabel2Box},
        {"Label3", window.Label3(), kLabel3Box},
        {"Label4", window.Label4(), kLabel4Box},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), ToQRect(p.box)) << p.name;
        EXPECT_EQ(p.control->objectName(), p.name);
    }
    EXPECT_EQ(window.Label1()->text(), "0000000");
    EXPECT_EQ(window.Label2()->text(), "00:00");
    EXPECT_EQ(window.Label3()->text(), "1");
    EXPECT_FALSE(window.Check1()->isEnabled());
    EXPECT_FALSE(window.Check2()->isEnabled());
    EXPECT_TRUE(window.Check1()->isChecked());
    EXPECT_TRUE(window.Picture1()->hasFocus());

    QStringList captions, names;
    for (QAction* a : window.menuBar()->actions().front()->menu()->actions()) {
        captions << a->text();
        names << a->objectName();
        EXPECT_EQ(window.GameAction(a->objectName()), a);
    }
    EXPECT_EQ(window.menuBar()->actions().front()->text(), "&Game");
    EXPECT_EQ(captions,
              (QStringList{"&About", "&Start", "Skip &Level", "&Pause", "&Best Scores", "E&xit"}));
    EXPECT_EQ(names, (QStringList{"Game_About", "Game_Start", "Game_Skip_Level", "Game_Pause",
                                  "Game_Best_Scores", "Game_Exit"}));
    EXPECT_EQ(window.GameAction("Start"), nullptr);  // a caption is not a name

    // The empty grid is on the playfield, and the labels' texts fit their boxes.
    const QImage& field = window.Pictures().Picture1.Image();
    EXPECT_EQ(field.pixel(0, 0), qRgb(96, 96, 96));
    EXPECT_EQ(field.pixel(10, 24), qRgb(64, 64, 64));
    EXPECT_EQ(field.pixel(10, 10), qRgb(0, 0, 0));
    window.Label3()->setText("88");  // the widest two-digit level
    for (QLabel* label : {window.Label1(), window.Label2(), window.Label3(), window.Label4()})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
}

TEST_F(Window, KeysSteerTheFallingPiece) {
    float afterRight = 0, afterRepeat = 0;
    bool keysUpAfterRelease = false, holdAfterRepeatRelease = false;
    int shapeBefore = 0, shapeAfter = 0;
    PlayGame({{100,
               [&] {
                   Arrange([](GameState& s) { s.PieceY = 50.5f; });  // in open space
                   Key(Qt::Key_Right);
                   afterRight = g().SpeedX;
                   Key(Qt::Key_Right, false, true);  // auto-repeat: not a release
                   holdAfterRepeatRelease = g().HoldRight;
                   Key(Qt::Key_Right, true, true);  // the system's repeat: the window has its own
                   afterRepeat = g().SpeedX;
                   Key(Qt::Key_Right, false);
                   keysUpAfterRelease = g().KeysUp;
                   shapeBefore = g().CurShape;
                   Key(Qt::Key_Up);
                   Key(Qt::Key_Up, false);
                   shapeAfter = g().CurShape;
               }},
              {300, [&] { window.close(); }}});
    EXPECT_EQ(afterRight, 0.100000001f);
    EXPECT_TRUE(holdAfterRepeatRelease);
    EXPECT_EQ(afterRepeat, 0.100000001f);
    EXPECT_TRUE(keysUpAfterRelease);
    EXPECT_EQ(shapeAfter, g().Shapes[shapeBefore].RotateTo);
    EXPECT_TRUE(window.Closing());
}

TEST_F(Window, RepaintsOncePerScreenRefreshOnThePassesTimeline) {
    RefreshRateForTest screen("60");
    PaintWatch paints(window.Picture1(), steps);
    float yStart = 0, yEnd = 0;
    std::vector<int> painted;
    PlayGame({{8,
               [&] {
                   paints.Clear();
                   yStart = g().PieceY;
               }},
              {248, [&] {
                   painted = paints.AfterPasses();
                   yEnd = g().PieceY;
                   window.close();
               }}});
    // A second holds 240 passes, each drawing into the picture, and 60 frames of the screen:
    // every frame shows the fourth pass since the last, never a pass between.
    EXPECT_GT(yEnd - yStart, 0.2f * 200);
    ASSERT_EQ(painted.size(), 60u);
    for (size_t i = 0; i < painted.size(); ++i) EXPECT_EQ(painted[i], 12 + 4 * int(i)) << i;
}

TEST_F(Window, NothingIsPaintedWhileTheWindowIsMinimisedOrHidden) {
    PaintWatch paints(window.Picture1(), steps);
    size_t paintedMinimised = 99, paintedHidden = 99;
    PlayGame({{20,
               [&] {
                   window.setWindowState(Qt::WindowMinimized);
                   paints.Clear();
               }},
              {120,
               [&] {
                   paintedMinimised = paints.AfterPasses().size();
                   window.hide();
               }},
              {220, [&] {
                   paintedHidden = paints.AfterPasses().size();
                   window.close();
               }}});
    EXPECT_EQ(paintedMinimised, 0u);
    EXPECT_EQ(paintedHidden, 0u);
    EXPECT_GE(steps.Passes(), 220);  // the game itself went on
}

TEST_F(Window, PauseStopsThePieceAndTheClock) {
    PaintWatch paints(window.Picture1(), steps);
    float yPaused = 0, yLater = 0, yResumed = 0;
    int passesPaused = 0, passesLater = 0;
    size_t paintedPaused = 99;
    QString clockPaused, clockLater;
    bool focusAfterResume = false;
    PlayGame({{50, [&] {
                   window.GameAction("Game_Pause")->trigger();
                   paints.Clear();
                   yPaused = g().PieceY;
                   passesPaused = steps.Passes();
                   window.ClockTick();
                   clockPaused = window.Label2()->text();
                   AfterEventTurns(50, [&] {
                       yLater = g().PieceY;
                       passesLater = steps.Passes();
                       paintedPaused = paints.AfterPasses().size();
                       window.ClockTick();
                       clockLater = window.Label2()->text();
                       QTest::mouseClick(window.Check2(), Qt::LeftButton);  // the button resumes
                       focusAfterResume = window.Picture1()->hasFocus();
                       steps.Add(steps.Passes() + 30, [&] {
                           yResumed = g().PieceY;
                           window.ExitCommand();
                       });
                   });
               }}});
    EXPECT_EQ(passesLater, passesPaused);
    EXPECT_EQ(yLater, yPaused);
    EXPECT_EQ(paintedPaused, 0u);  // no pass, so no frame
    EXPECT_EQ(clockPaused, "00:00");
    EXPECT_EQ(clockLater, clockPaused);
    EXPECT_GT(yResumed, yLater);
    EXPECT_TRUE(focusAfterResume);
    EXPECT_FALSE(g().Playing);
}

TEST_F(Window, SkipLevelAndTheClockDuringAGame) {
    QString level, clock;
    PlayGame({{50,
               [&] {
                   window.GameAction("Game_Skip_Level")->trigger();
                   level = window.Label3()->text();
                   window.ClockTick();
                   clock = window.Label2()->text();
               }},
              {60, [&] { window.Command1()->click(); }}});
    EXPECT_EQ(level, "2");
    EXPECT_EQ(g().FallSpeed, 0.30000001192092896f);
    EXPECT_EQ(clock, "00:01");
    EXPECT_TRUE(window.Check1()->isEnabled());
    EXPECT_TRUE(window.Check2()->isEnabled());
    EXPECT_TRUE(window.Closing());
}

TEST_F(Window, ShowNextPieceIsTheGamesInputAndHandsTheKeysBack) {
    bool focus = false;
    PlayGame({{20,
               [&] {
                   QTest::mouseClick(window.Check1(), Qt::LeftButton);
                   focus = window.Picture1()->hasFocus();
               }},
              {40, [&] { window.close(); }}});
    EXPECT_FALSE(window.ShowNextDown());
    EXPECT_TRUE(focus);
}

TEST_F(Window, TheDemoPlaysThroughTheKeys) {
    window.EnableDemo();  // starts its first game from the event loop
    steps.Add(480, [&] { window.close(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Closing(); }, 20000));
    EXPECT_GT(steps.Presses(), 5);
}

// The passes, counted from the real press, at which a held arrow's presses reached the game.
std::vector<int> SincePress(const std::vector<int>& pressedAt, size_t from) {
    std::vector<int> out;
    for (size_t i = from; i < pressedAt.size(); ++i) out.push_back(pressedAt[i] - pressedAt[from]);
    return out;
}

class WindowKeys : public Window {
  protected:
    // Holds Right from pass 20 for 150 passes; the passes, counted from the real press, at which
    // its presses reached the game.
    std::vector<int> HoldRight(bool systemRepeats, int loseFocusAt = 0) {
        size_t from = 0;
        if (systemRepeats) {
            // The system's repeat comes as release and press pairs every few passes: ignored.
            for (int pass = 25; pass < 170; pass += 10)
                steps.Add(pass, [this] {
                    Key(Qt::Key_Right, false, true);
                    Key(Qt::Key_Right, true, true);
                });
        }
        if (loseFocusAt > 0) steps.Add(20 + loseFocusAt, [this] { window.Check1()->setFocus(); });
        PlayGame({{20,
                   [&] {
                       from = steps.PressedAt().size();
                       Key(Qt::Key_Right);
                   }},
                  {20 + 150, [&] { Key(Qt::Key_Right, false); }},
                  {20 + 300, [&] { window.close(); }}});
        return SincePress(steps.PressedAt(), from);
    }
};

TEST_F(WindowKeys, AHeldArrowRepeatsAtTheGamesOwnPace) {
    EXPECT_EQ(HoldRight(false), (std::vector<int>{0, 120, 128, 136, 144}));
}

TEST_F(WindowKeys, TheSystemsRepeatChangesNothing) {
    EXPECT_EQ(HoldRight(true), (std::vector<int>{0, 120, 128, 136, 144}));
}

TEST_F(WindowKeys, TheRepeatStopsWhenThePlayfieldLosesTheKeys) {
    EXPECT_EQ(HoldRight(false, 124), (std::vector<int>{0, 120}));
}

TEST_F(WindowKeys, TheGameStandsStillWhileItsMenuIsOpen) {
    QMenu* menu = window.menuBar()->actions().front()->menu();
    int passesOpen = 0, passesLater = -1;
    QString clockOpen, clockLater;
    PlayGame({{20, [&] {
                   menu->popup(window.mapToGlobal(QPoint(0, 0)));
                   passesOpen = steps.Passes();
                   clockOpen = window.Label2()->text();
                   // A tenth of a second would hold 24 passes.
                   AtGameTime(window.TheGame(), window.TheGame().Now() + 0.1, [&] {
                       passesLater = steps.Passes();
                       window.ClockTick();
                       clockLater = window.Label2()->text();
                       menu->hide();  // the game goes on at once
                       steps.Add(steps.Passes() + 20, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(passesLater, passesOpen);
    EXPECT_EQ(clockLater, clockOpen);
    EXPECT_GE(steps.Passes(), passesOpen + 20);
}

TEST_F(WindowKeys, ALoneAltLeavesTheArrowsToTheGame) {
    float speed = 0;
    PlayGame({{20,
               [&] {
                   Arrange([](GameState& s) { s.PieceY = 50.5f; });  // in open space
                   QTest::keyClick(window.Picture1(), Qt::Key_Alt);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                   speed = g().SpeedX;
               }},
              {40, [&] { window.close(); }}});
    EXPECT_EQ(speed, 0.100000001f);
}

TEST_F(WindowKeys, PPausesAndGoesOnWithoutTouchingTheHeldArrow) {
    bool paused = false, holdAfterPause = false, running = false;
    PlayGame({{20,
               [&] {
                   Key(Qt::Key_Right);
                   QTest::keyClick(window.Picture1(), Qt::Key_P);
                   paused = window.PauseDown();
                   holdAfterPause = g().HoldRight;  // P is no key of the game
                   QTest::keyClick(window.Picture1(), Qt::Key_P);
                   running = !window.PauseDown();
               }},
              {40, [&] { window.close(); }}});
    EXPECT_TRUE(paused);
    EXPECT_TRUE(holdAfterPause);
    EXPECT_TRUE(running);
}

TEST_F(Window, GameOverDarkensThePlayfield) {
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    EXPECT_FALSE(g().Playing);
    EXPECT_FALSE(window.Closing());
    const QImage& field = window.Pictures().Picture1.Image();
    for (int y = 0; y < 410; y += 2)
        for (int x = 0; x < 240; x += 2)
            ASSERT_EQ(field.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    // Keys do nothing once the game is over.
    const float speed = g().SpeedX;
    Key(Qt::Key_Left);
    EXPECT_EQ(g().SpeedX, speed);
}

TEST_F(Window, AGameThatEntersAsksForANameAndIsSaved) {
    EnvironmentValue user("USER", "login-name");
    PlayGame({{50, [&] {
                   window.ClockTick();  // one second on the clock
                   Arrange(FillTheTop);
               }}});
    ASSERT_FALSE(g().Playing);
    EXPECT_EQ(suggestions, QStringList{"login-name"});  // no name given yet: the login name
    const std::optional<ScoreData> saved = ParseScores(FileContents(DefaultScorePath()));
    ASSERT_TRUE(saved);
    const ScoreEntry expected{"Tester", g().Score, g().Level, "00:01",
                              QDate::currentDate().toString(Qt::ISODate).toStdString()};
    EXPECT_EQ(saved->table, ScoreTable{expected});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, saved->table);
    EXPECT_EQ(shown[0].second, 0);  // the new game's row is marked

    // The next game offers the name last given; a player who declines leaves the table alone.
    answer.reset();
    const int start = steps.Passes();
    PlayGame({{start + 50, [&] { Arrange(FillTheTop); }}});
    EXPECT_EQ(suggestions, (QStringList{"login-name", "Tester"}));
    EXPECT_EQ(ParseScores(FileContents(DefaultScorePath()))->table.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Window, BestScoresShowsTheTableWhileTheGameStandsStill) {
    ScoreFile(DefaultScorePath()).Add({"Earlier", 4200, 2, "01:10", "2026-12-01"});
    QString clockInside;
    PlayGame({{30,
               [&] {
                   window.showScores = [&](const ScoreTable& table, int marked) {
                       shown.push_back({table, marked});
                       window.ClockTick();
                       clockInside = window.Label2()->text();
                   };
                   window.GameAction("Game_Best_Scores")->trigger();
               }},
              {40, [&] { window.close(); }}});
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].first.size(), 1u);
    EXPECT_EQ(shown[0].first[0].name, "Earlier");
    EXPECT_EQ(shown[0].second, -1);
    EXPECT_EQ(clockInside, "00:00");  // the clock does not tick under the table
}

TEST_F(Window, AnUnwritableDataDirectoryIsReportedAndTheGamePlaysOn) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QFile(blocker).open(QIODevice::WriteOnly);
    EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(blocker));
    StderrCapture err;
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    const int start = steps.Passes();
    int passesLater = 0;
    PlayGame({{start + 30, [&] {
                   passesLater = steps.Passes();
                   window.close();
               }}});
    const QString reported = err.Take();
    EXPECT_TRUE(reported.contains(blocker + "/vardolin: cannot make the folder"))
        << reported.toStdString();
    EXPECT_EQ(reported.count('\n'), 1) << reported.toStdString();
    ASSERT_EQ(shown.size(), 1u);  // the table of this run still shows the game
    EXPECT_EQ(shown[0].second, 0);
    EXPECT_EQ(passesLater, start + 30);  // and the next game runs
}

// Games the demo plays, and games at another pace, neither read nor write the best scores: a
// damaged file stays where it is, untouched, and no one is asked for a name.
TEST(WindowScores, DemoGamesAndOtherPacesLeaveTheFileAlone) {
    const QByteArray damaged = "left alone\n";
    for (const bool demo : {true, false}) {
        QFile::remove(DefaultScorePath());
        QDir().mkpath(QFileInfo(DefaultScorePath()).absolutePath());
        QFile file(DefaultScorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        MainWindow window{WindowOptions{demo ? 240 : 300, 7u}};
        int asked = 0;
        window.askName = [&](const QString&) {
            ++asked;
            return std::optional<QString>("x");
        };
        window.showScores = [&](const ScoreTable&, int) { ++asked; };
        QString error;
        ASSERT_TRUE(window.StartUp(kDataDir, &error));
        PassSteps steps;
        window.TheGame().Watch(&steps);
        window.show();
        steps.Add(50, [&] { window.TheGame().Arrange(FillTheTop); });
        if (demo) {
            window.EnableDemo();
            steps.Add(60, [&] { window.close(); });  // a pass of the demo's next game
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.Closing(); }, 20000));
        } else {
            window.GameAction("Game_Start")->trigger();
            EXPECT_FALSE(window.State().Playing);
        }
        EXPECT_EQ(asked, 0) << demo;
        EXPECT_EQ(FileContents(DefaultScorePath()), damaged) << demo;
        const QDir folder(QFileInfo(DefaultScorePath()).absolutePath());
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"scores.ini"}) << demo;
    }
    QFile::remove(DefaultScorePath());
}

// The brightest or darkest pixel inside a button's border: its text.
QColor Ink(const QImage& image, QColor face) {
    QColor ink = face;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Contrast(c, face) > Contrast(ink, face)) ink = c;
        }
    return ink;
}

TEST_F(Window, TogglesReadPlainlyUpDownAndDisabled) {
    struct Look {
        QColor face, ink, topLeft, bottomRight;
    };
    const auto look = [&](bool enabled, bool down) {
        window.Check2()->setEnabled(enabled);
        window.Check2()->setChecked(down);
        const QImage image = window.Check2()->grab().toImage();
        const QColor face = image.pixelColor(image.width() / 2, 3);
        return Look{face, Ink(image, face), image.pixelColor(0, 0),
                    image.pixelColor(image.width() - 1, image.height() - 1)};
    };
    const Look up = look(true, false), down = look(true, true);
    const Look upOff = look(false, false), downOff = look(false, true);
    EXPECT_EQ(up.face, QColor(192, 0, 0));  // the face keeps its red
    // Down is a clearly darker red with text of another colour, sunk in: its bevel reversed.
    EXPECT_GE(up.face.red() - down.face.red(), 60);
    EXPECT_EQ(down.face.green(), 0);
    const auto apart = [](QColor a, QColor b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    EXPECT_GE(apart(up.ink, down.ink), 100);
    EXPECT_GT(up.topLeft.lightness(), up.bottomRight.lightness());
    EXPECT_LT(down.topLeft.lightness(), down.bottomRight.lightness());
    // Every state's text reads against its face, disabled ones included.
    for (const Look& l : {up, down, upOff, downOff})
        EXPECT_GE(Contrast(l.ink, l.face), 3.0)
            << l.ink.name().toStdString() << " on " << l.face.name().toStdString();
    EXPECT_NE(upOff.ink, up.ink);  // and a disabled toggle still looks disabled
    EXPECT_NE(downOff.ink, down.ink);
}

// The first row, in the window, in which a label draws its text.
int TextTop(QLabel* label) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) return label->y() + y;
    return -1;
}

TEST_F(Window, LabelsStandAtTheTopOfTheirBoxes) {
    // The level number and the word "Level" beside it stand on one line, not 4 px apart.
    const int number = TextTop(window.Label3()), word = TextTop(window.Label4());
    ASSERT_GE(number, 0);
    ASSERT_GE(word, 0);
    EXPECT_LE(std::abs(number - word), 1) << number << " " << word;
}

TEST_F(Window, TheAboutBoxStaysInsideTheWindow) {
    QRect box;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        if (!about) return;
        box = about->frameGeometry();
        about->close();
    });
    window.GameAction("Game_About")->trigger();
    const QRect frame = window.frameGeometry();
    EXPECT_GE(box.left(), frame.left()) << box.left() << " " << frame.left();
    EXPECT_LE(box.right(), frame.right()) << box.right() << " " << frame.right();
    EXPECT_GT(box.width(), 200);
}

// Run at scale 1 with the others, and by ctest again at 1.5 and 2: the sunken border of the
// playfield fills whole device pixels with its four shades, leaving no dark seam.
TEST(PictureBorder, DrawnInWholeDevicePixels) {
    MainWindow window;
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.Picture1()->grab().toImage();
    const double scale = image.devicePixelRatio();
    const int w = image.width(), h = image.height();
    const int border = int(std::lround(2 * scale)), outer = border / 2;
    EXPECT_EQ(w, int(std::lround(window.Picture1()->width() * scale)));
    const auto shade = [&](int d) {  // what the border holds d device pixels in from an edge
        return d < outer ? 0 : 1;
    };
    const QColor topLeft[] = {QColor(128, 128, 128), QColor(64, 64, 64)};
    const QColor bottomRight[] = {QColor(255, 255, 255), QColor(212, 208, 200)};
    for (int d = 0; d < border; ++d) {
        EXPECT_EQ(image.pixelColor(w / 2, d), topLeft[shade(d)]) << "top " << d << " @" << scale;
        EXPECT_EQ(image.pixelColor(d, h / 2), topLeft[shade(d)]) << "left " << d;
        EXPECT_EQ(image.pixelColor(w / 2, h - 1 - d), bottomRight[shade(d)]) << "bottom " << d;
        EXPECT_EQ(image.pixelColor(w - 1 - d, h / 2), bottomRight[shade(d)]) << "right " << d;
    }
    // Just inside, the playfield's own picture: its empty grid, never a black seam in the border.
    EXPECT_NE(image.pixelColor(border, border), QColor(Qt::black));
}

// A language that marks every text it is asked for, to show which texts the window translates.
class Marking : public QTranslator {
  public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        return QString("[%1] %2").arg(context, text);
    }
    bool isEmpty() const override { return false; }
};

TEST(WindowTexts, EveryTextTheWindowWritesIsTranslated) {
    Marking marking;
    QCoreApplication::installTranslator(&marking);
    MainWindow window;
    QString aboutTitle, aboutText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        aboutTitle = box->windowTitle();
        aboutText = box->text();
        box->accept();
    });
    window.GameAction("Game_About")->trigger();
    QCoreApplication::removeTranslator(&marking);

    QStringList texts = {window.windowTitle(),
                         window.menuBar()->actions().front()->text(),
                         window.Check1()->text(),
                         window.Check2()->text(),
                         window.Command1()->text(),
                         window.Label4()->text(),
                         aboutTitle,
                         aboutText};
    for (QAction* a : window.menuBar()->actions().front()->menu()->actions()) texts << a->text();
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("[MainWindow] ")) << text.toStdString();
    EXPECT_EQ(window.GameAction("Game_Skip_Level")->text(), "[MainWindow] Skip &Level");
    EXPECT_EQ(aboutTitle, "[MainWindow] Vardolin About");
}

// Start-up must fail clearly when a file is missing, and the window must stay hidden.
TEST(WindowStartUp, MissingFilesAreNamed) {
    for (const char* missing : kGameFiles) {
        QTemporaryDir dir;
        for (const char* name : kGameFiles)
            if (std::string(name) != missing)
                QFile::copy(FileIn(kDataDir, name), FileIn(dir.path(), name));
        MainWindow window;
        QString error;
        EXPECT_FALSE(window.StartUp(dir.path(), &error)) << missing;
        EXPECT_TRUE(error.contains(FileIn(dir.path(), missing))) << error.toStdString();
        EXPECT_FALSE(window.isVisible());
    }
}

// The game program itself, beside its files or installed apart from them, started through a link
// from a working directory that holds a full set of files: it reads only its own, and reports the
// first one missing.
TEST(WindowStartUp, ProgramFindsItsOwnFilesAndReportsTheMissingOne) {
    for (const bool installed : {false, true}) {
        QTemporaryDir root, elsewhere;
        const QString program = QDir(root.path()).filePath("games");
        const QString data =
            installed ? QDir::cleanPath(program + "/" + QString::fromUtf8(kDataFromProgram))
                      : program;
        ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(data));
        const QString exe = QDir(program).filePath("vardolin");
        ASSERT_TRUE(QFile::copy(VARDOLIN_EXE, exe));
        const QString link = QDir(elsewhere.path()).filePath("vardolin");
        ASSERT_TRUE(QFile::link(exe, link));
        for (const char* name : {"form.bmp", "pieces.bmp", "Pieces.dat"})
            QFile::copy(FileIn(kDataDir, name), FileIn(data, name));
        for (const char* name : kGameFiles)
            QFile::copy(FileIn(kDataDir, name), FileIn(elsewhere.path(), name));
        QProcess game;
        game.setWorkingDirectory(elsewhere.path());
        game.start(link, {"-platform", "offscreen"});
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(game.readAllStandardError());
        EXPECT_TRUE(err.contains(FileIn(data, "GameOver.bmp") + ": no such file"))
            << installed << ": " << err.toStdString();
        EXPECT_EQ(QDir(data).entryList(QDir::Files).size(), installed ? 3 : 4);  // nothing written
    }
}

// Every case ends before a window would open: help, the version, a refusal, or a data directory
// without the game's files.
TEST(CommandLine, HelpVersionAndUnknownOptions) {
    struct Case {
        QStringList args;
        int status;
        QString output;
    };
    const QString version = QString("vardolin ") + kVersion + "\nLicence: MIT\n";
    const Case cases[] = {
        {{"--help"}, 0, "Usage: vardolin"},
        {{"-h"}, 0, "Usage: vardolin"},
        {{"--version"}, 0, version},
        {{"-v"}, 0, version},
        {{"-platform", "offscreen", "-geometry", "10x10", "-reverse", "-v"}, 0, version},
        {{"--frobnicate"}, 2, "vardolin: --frobnicate: no such option\n"},
        {{"--rate", "5"}, 2, "vardolin: --rate: \"5\" is not a number from 30 to 2000\n"},
        {{"--rate=2001"}, 2, "vardolin: --rate: \"2001\" is not a number from 30 to 2000\n"},
        {{"--seed=-1"}, 2, "vardolin: --seed: \"-1\" is not a number from 0 to 4294967295\n"},
        {{"--demo=yes"}, 2, "vardolin: --demo: takes no value\n"},
        {{"stray"}, 2, "vardolin: \"stray\" is not an option\n"},
        {{"--repeat-every=0"},
         2,
         "vardolin: --repeat-every: \"0\" is not a number from 1 to 2000\n"},
        {{"--repeat-delay", "2001"},
         2,
         "vardolin: --repeat-delay: \"2001\" is not a number from 1 to 2000\n"},
        {{"--rate=300", "--seed", "4294967295", "--data=/nowhere", "-platform", "offscreen"},
         1,
         "vardolin: /nowhere/form.bmp: no such file\n"},
    };
    for (const Case& c : cases) {
        QProcess game;
        game.start(VARDOLIN_EXE, c.args);
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitCode(), c.status) << c.args.join(' ').toStdString();
        const QString out = game.readAllStandardOutput() + game.readAllStandardError();
        EXPECT_TRUE(c.status == 0 ? out.startsWith(c.output) : out.contains(c.output))
            << out.toStdString();
    }
}

TEST(CommandLine, RepeatOptionsReachTheWindow) {
    const CommandLine line =
        ParseCommandLine({"vardolin", "--repeat-delay=30", "--repeat-every", "4"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.window.repeatDelay, 30);
    EXPECT_EQ(line.window.repeatEvery, 4);
    const CommandLine plain = ParseCommandLine({"vardolin"});
    EXPECT_EQ(plain.window.repeatDelay, 120);
    EXPECT_EQ(plain.window.repeatEvery, 8);
}

// The window's repeat, pass by pass: which passes after the press bring the held arrow again.
TEST(KeyRepeat, CountsPassesThatRun) {
    struct Case {
        int delay, every;
        std::vector<int> expected;  // passes after the press, up to 40
    };
    const Case cases[] = {{30, 4, {30, 34, 38}}, {1, 10, {1, 11, 21, 31}}, {40, 1, {40}}};
    for (const Case& c : cases) {
        KeyRepeat repeat(c.delay, c.every);
        repeat.Pressed(kKeyLeft);
        std::vector<int> due;
        for (int pass = 0; pass <= 40; ++pass) {
            if (repeat.Due() != 0) due.push_back(pass);
            EXPECT_EQ(repeat.Due(), 0) << "twice before one pass";
            repeat.PassRun();
        }
        EXPECT_EQ(due, c.expected) << c.delay << "/" << c.every;
    }
    KeyRepeat repeat;
    repeat.Pressed(kKeySpace);  // only arrows repeat
    for (int pass = 0; pass < 300; ++pass, repeat.PassRun()) ASSERT_EQ(repeat.Due(), 0);
}

}  // namespace
}  // namespace vardolin
