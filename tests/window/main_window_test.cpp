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

#include "control/game_observer.h"
#include "model/contact_maps.h"
#include "model/geometry.h"
#include "ui/box_rect.h"
#include "ui/command_line.h"
#include "ui/game_files.h"
#include "ui/key_repeat.h"
#include "ui/main_window.h"
#include "vardolin/install_paths.h"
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
    EXPECT_EQ(captions, (QStringList{"&About", "&Start", "Skip &Level", "&Pause", "E&xit"}));
    EXPECT_EQ(names, (QStringList{"Game_About", "Game_Start", "Game_Skip_Level", "Game_Pause",
                                  "Game_Exit"}));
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

TEST_F(Window, RepaintsNoFasterThanTheScreen) {
    int repaintsBefore = 0, repaints = 0;
    float yStart = 0, yEnd = 0;
    PlayGame({{5,
               [&] {
                   repaintsBefore = window.Picture1()->Repaints();
                   yStart = g().PieceY;
               }},
              {245, [&] {
                   repaints = window.Picture1()->Repaints() - repaintsBefore;
                   yEnd = g().PieceY;
                   window.close();
               }}});
    // A second holds 240 passes, each drawing into the picture, but at most one repaint per
    // 16 ms display frame.
    EXPECT_GT(yEnd - yStart, 0.2f * 200);
    EXPECT_LE(repaints, 1000 / 16 + 2);
    EXPECT_GT(repaints, 10);
}

TEST_F(Window, PauseStopsThePieceAndTheClock) {
    float yPaused = 0, yLater = 0, yResumed = 0;
    int passesPaused = 0, passesLater = 0;
    QString clockPaused, clockLater;
    bool focusAfterResume = false;
    PlayGame({{50, [&] {
                   window.GameAction("Game_Pause")->trigger();
                   yPaused = g().PieceY;
                   passesPaused = steps.Passes();
                   window.ClockTick();
                   clockPaused = window.Label2()->text();
                   AfterEventTurns(50, [&] {
                       yLater = g().PieceY;
                       passesLater = steps.Passes();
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
