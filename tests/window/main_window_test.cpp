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
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "control/game_observer.h"
#include "model/contact_maps.h"
#include "model/geometry.h"
#include "ui/box_rect.h"
#include "ui/game_files.h"
#include "ui/main_window.h"
#include "vardolin/version.h"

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
    void InputHandled(const Input& input) override {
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
        window.GameAction("Start")->trigger();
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
        {"Picture2", window.Picture2(), kPicture2Box},
        {"Check1", window.Check1(), kCheck1Box},
        {"Check2", window.Check2(), kCheck2Box},
        {"Command1", window.Command1(), kCommand1Box},
        {"Label1", window.Label1(), kLabel1Box},
        {"Label2", window.Label2(), kLabel2Box},
        {"Label3", window.Label3(), kLabel3Box},
        {"Label4", window.Label4(), kLabel4Box},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), ToQRect(p.box)) << p.name;
    EXPECT_EQ(window.Label1()->text(), "0000000");
    EXPECT_EQ(window.Label2()->text(), "00:00");
    EXPECT_EQ(window.Label3()->text(), "1");
    EXPECT_FALSE(window.Check1()->isEnabled());
    EXPECT_FALSE(window.Check2()->isEnabled());
    EXPECT_TRUE(window.Check1()->isChecked());
    EXPECT_TRUE(window.Picture1()->hasFocus());

    QStringList captions;
    for (QAction* a : window.menuBar()->actions().front()->menu()->actions()) captions << a->text();
    EXPECT_EQ(window.menuBar()->actions().front()->text(), "&Game");
    EXPECT_EQ(captions, (QStringList{"&About", "&Start", "Skip &Level", "&Pause", "E&xit"}));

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
                   window.GameAction("Pause")->trigger();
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
                   window.GameAction("Skip Level")->trigger();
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
    PlayGame({{50, [&] {
                   Arrange([](GameState& s) {
                       for (int c = 2; c <= 10; ++c) s.Board(c, 3) = kSolid;  // no room to come in
                       BuildContactMaps(s, s.CurShape);
                       s.PieceY = 20.0f;  // the falling piece rests on that row at once
                       s.RestSince = 1.0;
                   });
               }}});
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

// The game program itself, run from a directory that lacks one of its files.
TEST(WindowStartUp, ProgramReportsAndExitsWithStatusOne) {
    QTemporaryDir dir;
    const QString exe = QDir(dir.path()).filePath("vardolin");
    ASSERT_TRUE(QFile::copy(VARDOLIN_EXE, exe));
    for (const char* name : {"form.bmp", "pieces.bmp", "Pieces.dat"})
        QFile::copy(FileIn(kDataDir, name), FileIn(dir.path(), name));
    QProcess game;
    game.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    game.start(exe, {"-platform", "offscreen"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_TRUE(err.contains("GameOver.bmp: no such file")) << err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);  // nothing written
}

TEST(CommandLine, HelpVersionAndUnknownOptions) {
    struct Case {
        QStringList args;
        int status;
        QString output;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: vardolin"},
        {{"--version"}, 0, QString("vardolin ") + kVersion},
        {{"--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--rate", "5"}, 2, "--rate takes"},
    };
    for (const Case& c : cases) {
        QProcess game;
        game.start(VARDOLIN_EXE, c.args);
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitCode(), c.status) << c.args.join(' ').toStdString();
        const QString out = game.readAllStandardOutput() + game.readAllStandardError();
        EXPECT_TRUE(out.contains(c.output)) << out.toStdString();
    }
}

}  // namespace
}  // namespace vardolin
