// SPDX-License-Identifier: MIT
// A game in the window driven as a player would, on a clock the test owns: keys steer the piece,
// frames follow the passes, Pause, Skip Level, the clock, the demo, game over, the timer that runs
// the passes, the About box holding the game, and a recorded game replayed without a screen.
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

TEST_F(Window, KeysSteerTheFallingPiece) {
    float afterRight = 0, afterRepeat = 0;
    bool keysUpAfterRelease = false, holdAfterRepeatRelease = false, keysUpAtOnce = true;
    bool holdAfterUp = true;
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
                   Key(Qt::Key_Right, false);  // held back until a pass comes
                   keysUpAtOnce = g().KeysUp;
                   shapeBefore = g().CurShape;
                   Key(Qt::Key_Up);  // another key: the release before it was a real one
                   holdAfterUp = g().HoldRight;
                   Key(Qt::Key_Up, false);
                   shapeAfter = g().CurShape;
               }},
              {104, [&] { keysUpAfterRelease = g().KeysUp; }},
              {300, [&] { window.close(); }}});
    EXPECT_EQ(afterRight, 0.100000001f);
    EXPECT_TRUE(holdAfterRepeatRelease);
    EXPECT_EQ(afterRepeat, 0.100000001f);
    EXPECT_FALSE(keysUpAtOnce);
    EXPECT_FALSE(holdAfterUp);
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
    window.SetAutoPause(false);  // the game plays on unseen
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
    bool focusAfterResume = false, showsPaused = false, showsWell = false;
    PlayGame({{50, [&] {
                   window.GameAction("Game_Pause")->trigger();
                   paints.Clear();
                   yPaused = g().PieceY;
                   passesPaused = steps.Passes();
                   clockPaused = window.Label2()->text();
                   clock.After(2.0, [&] {
                       yLater = g().PieceY;
                       passesLater = steps.Passes();
                       paintedPaused = paints.AfterPasses().size();
                       showsPaused = Shows(window.Picture1(), window.PausedPicture());
                       clockLater = window.Label2()->text();
                       QTest::mouseClick(window.Check2(), Qt::LeftButton);  // the button resumes
                       focusAfterResume = window.Picture1()->hasFocus();
                       steps.Add(steps.Passes() + 30, [&] {
                           showsWell = Shows(window.Picture1(), window.Pictures().Picture1.Image());
                           yResumed = g().PieceY;
                           window.ExitCommand();
                       });
                   });
               }}});
    EXPECT_EQ(passesLater, passesPaused);
    EXPECT_EQ(yLater, yPaused);
    EXPECT_LE(paintedPaused, 1u);  // no pass, so no frame: only the paused picture
    EXPECT_EQ(clockPaused, "00:00");
    EXPECT_EQ(clockLater, clockPaused);
    EXPECT_GT(yResumed, yLater);
    EXPECT_TRUE(focusAfterResume);
    EXPECT_TRUE(showsPaused);  // the pieces hidden while paused
    EXPECT_TRUE(showsWell);    // and back as they were when play goes on
    EXPECT_FALSE(g().Playing);
}

// Nobody at the keys: the game pauses when the window is minimised or another window takes the
// keyboard, and only the player goes on; the window's own dialogs do not pause it.
TEST_F(Window, TheGamePausesWhenThePlayerLooksAway) {
    QWidget elsewhere;
    bool pausedMinimised = false, pausedElsewhere = false, stillPaused = false;
    bool pausedByDialog = true;
    PlayGame({{20, [&] {
                   window.setWindowState(Qt::WindowMinimized);
                   pausedMinimised = window.PauseDown();
                   window.setWindowState(Qt::WindowNoState);
                   window.activateWindow();
                   QTest::keyClick(window.Picture1(), Qt::Key_P);
                   window.GameAction("Game_About")->trigger();
                   pausedByDialog = window.PauseDown();
                   QApplication::activeModalWidget()->close();
                   elsewhere.show();
                   elsewhere.activateWindow();
                   QCoreApplication::processEvents();
                   pausedElsewhere = window.PauseDown();
                   window.activateWindow();
                   QCoreApplication::processEvents();
                   stillPaused = window.PauseDown();  // the focus back is no go
                   window.close();
               }}});
    EXPECT_TRUE(pausedMinimised);
    EXPECT_FALSE(pausedByDialog);
    EXPECT_TRUE(pausedElsewhere);
    EXPECT_TRUE(stillPaused);
}

TEST_F(Window, SkipLevelAndTheClockDuringAGame) {
    QString level, before, after;
    PlayGame({{50,
               [&] {
                   window.GameAction("Game_Skip_Level")->trigger();
                   level = window.Label3()->text();
               }},
              {239, [&] { before = window.Label2()->text(); }},
              {240, [&] { after = window.Label2()->text(); }},
              {260, [&] { window.Command1()->click(); }}});
    EXPECT_EQ(level, "2");
    EXPECT_EQ(g().FallSpeed, 0.30000001192092896f);
    // The clock is the game's own time: a second is 240 passes, however long they took.
    EXPECT_EQ(before, "00:00");
    EXPECT_EQ(after, "00:01");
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
    EXPECT_TRUE(Drive(
        window, clock, [&] { return window.Closing(); }, 2000));
    EXPECT_GT(steps.Presses(), 5);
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

TEST_F(Window, StartReturnsAtOnceAndTheTimerRunsThePasses) {
    window.GameAction("Game_Start")->trigger();
    EXPECT_TRUE(g().Playing);
    EXPECT_EQ(steps.Passes(), 0);  // the passes come from the event loop, not from Start
    EXPECT_TRUE(Drive(
        window, clock, [&] { return steps.Passes() >= 24; }, 100));
    EXPECT_EQ(window.Passes(), 24);
    window.close();
}

TEST_F(Window, TheAboutBoxHoldsTheGameUntilItCloses) {
    int passesOpen = -1, passesLater = -1;
    PlayGame({{20, [&] {
                   window.GameAction("Game_About")->trigger();
                   passesOpen = steps.Passes();
                   clock.After(1.0, [&] {
                       passesLater = steps.Passes();
                       QApplication::activeModalWidget()->close();
                       steps.Add(steps.Passes() + 10, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(passesLater, passesOpen);
    EXPECT_GE(steps.Passes(), passesOpen + 10);
}

// A game played in the window through real key events, with a held arrow, a pause and the menu
// open on the way, and ended by the player closing the window, replays without a screen to the
// very same place: every pass is a function of the game's seed and its inputs.
TEST(WindowRecord, AGameRecordedInTheWindowReplaysHeadless) {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.script");
    TestClock clock;
    MainWindow window{TestOptions(clock, 240, 4242u, path)};
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    PassSteps steps;
    window.TheGame().Watch(&steps);
    window.show();
    const auto key = [&window](int qtKey, bool press) { SendKey(window, qtKey, press); };
    QMenu* menu = window.menuBar()->actions().front()->menu();
    steps.Add(30, [&] { key(Qt::Key_Right, true); });
    steps.Add(200, [&] { key(Qt::Key_Right, false); });
    steps.Add(260, [&] {
        key(Qt::Key_Up, true);
        key(Qt::Key_Up, false);
    });
    steps.Add(300, [&] {
        QTest::keyClick(window.Picture1(), Qt::Key_P);
        clock.After(1.5, [&] { QTest::keyClick(window.Picture1(), Qt::Key_P); });
    });
    steps.Add(500, [&] {
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        clock.After(0.5, [&] { menu->hide(); });
    });
    for (int at = 700; at < 4000; at += 700) {
        steps.Add(at, [&] { key(Qt::Key_Down, true); });
        steps.Add(at + 300, [&] { key(Qt::Key_Down, false); });
        steps.Add(at + 310, [&, at] { key(at % 1400 ? Qt::Key_Left : Qt::Key_Right, true); });
        steps.Add(at + 400, [&, at] { key(at % 1400 ? Qt::Key_Left : Qt::Key_Right, false); });
    }
    window.GameAction("Game_Start")->trigger();
    const bool ran = Drive(window, clock, [&] { return steps.Passes() >= 4500; });
    ASSERT_TRUE(ran) << steps.Passes() << " passes, paused " << window.PauseDown();
    const GameState end = window.State();
    const long long passes = window.Passes();
    const long long pieces = window.TheGame().Counts().pieces;
    ASSERT_TRUE(end.Playing);
    ASSERT_GE(pieces, 2) << "a replay that settles no piece would prove little";
    window.close();  // the player ends the game: the recording is written

    // The recording says all a replay needs: its seed, pace, catalogue and length.
    const QString script = QString::fromUtf8(FileContents(path));
    EXPECT_TRUE(script.contains("\nseed 4242\nrate 240\nrepeat 120 8\ncatalogue "));
    EXPECT_TRUE(script.contains(QString("\npasses %1\n").arg(passes))) << script.toStdString();
    QProcess headless;
    headless.start(VARDOLIN_HEADLESS, {"--script", path, "--trace", "--no-draw"});
    ASSERT_TRUE(headless.waitForFinished(60000));
    ASSERT_EQ(headless.exitCode(), 0) << headless.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(headless.readAllStandardOutput()).split('\n');
    QString lastPass;
    long long locks = 0;
    for (const QString& line : lines) {
        if (line.startsWith("{\"pass\"")) lastPass = line;
        if (line.startsWith("{\"lock\"")) ++locks;
    }
    EXPECT_EQ(lastPass.toStdString(), PassTrace(passes, end));
    EXPECT_EQ(locks, pieces);
    EXPECT_TRUE(script.contains(" press Right\n") && script.contains(" pause\n"));
}

// Start during a game asks first, and the game stands still while it asks: the default keeps the
// game; Yes ends it at once, with no best score, and starts a new one in an empty well.
TEST_F(Window, StartDuringAGameAsksBeforeItAbandonsTheGame) {
    EXPECT_EQ(window.GameAction("Game_Start")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window.GameAction("Game_Pause")->shortcut(), QKeySequence(Qt::Key_P));
    window.askAbandon = nullptr;  // the real question first
    int passesAsked = -1, passesLater = -1, scoreKept = -1;
    bool defaultKeeps = false;
    PlayGame({{40, [&] {
                   Arrange([](GameState& s) {
                       s.Score = 50000;  // a game that would enter the best scores
                       s.Board(1, 17) = kSolid;
                   });
                   QTest::keyClick(window.Picture1(), Qt::Key_F2);
                   passesAsked = steps.Passes();
                   clock.After(1.0, [&] {
                       passesLater = steps.Passes();
                       auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       defaultKeeps = box && box->defaultButton() == box->button(QMessageBox::No);
                       if (box) box->defaultButton()->click();
                       steps.Add(steps.Passes() + 10, [&] {
                           scoreKept = g().Score;
                           window.askAbandon = [] { return true; };
                           window.GameAction("Game_Start")->trigger();
                       });
                       steps.Add(steps.Passes() + 20, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(passesLater, passesAsked);
    EXPECT_TRUE(defaultKeeps);
    EXPECT_EQ(scoreKept, 50000);
    // The new game: nothing of the old one in the well, and no name asked for the old score.
    EXPECT_TRUE(g().Playing);
    EXPECT_EQ(g().Score, 0);
    EXPECT_EQ(g().Board(1, 17), kFree);
    EXPECT_TRUE(suggestions.isEmpty());
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(window.PauseDown());
}

}  // namespace
}  // namespace vardolin::window_testing
