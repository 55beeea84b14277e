// The main window driven as a player would: its layout, a game through real key events, Pause,
// Skip Level, the clock, Exit during a game, game over, and every start-up failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "control/player_input.h"
#include "model/contact_maps.h"
#include "ui/game_files.h"
#include "ui/main_window.h"
#include "vardolin/version.h"

namespace vardolin {
namespace {

const QString kDataDir = VARDOLIN_DATA_DIR;
const char* const kGameFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp", "Pieces.dat"};

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(window.StartUp(kDataDir, &error)) << error.toStdString();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Runs a game, doing each step at its moment; the last step must end the game or the window.
    void PlayGame(std::vector<std::pair<int, std::function<void()>>> steps) {
        for (auto& [ms, step] : steps) QTimer::singleShot(ms, &window, step);
        window.GameAction("Start")->trigger();
    }
    void Key(int qtKey, bool press = true, bool autoRepeat = false) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                        QString(), autoRepeat);
        QCoreApplication::sendEvent(window.Picture1(), &event);
    }
    MainWindow window{WindowOptions{240, 7u}};
    GameState& g = window.State();
};

TEST_F(Window, OpensWithItsControlsInPlace) {
    EXPECT_EQ(window.centralWidget()->size(), QSize(443, 481));
    EXPECT_TRUE(window.windowTitle().contains("Vardolin"));
    EXPECT_EQ(window.Picture1()->geometry(), QRect(10, 52, 244, 414));
    EXPECT_EQ(window.Picture2()->geometry(), QRect(321, 35, 110, 64));
    EXPECT_EQ(window.Check1()->geometry(), QRect(329, 8, 96, 24));
    EXPECT_EQ(window.Check2()->geometry(), QRect(264, 147, 96, 24));
    EXPECT_EQ(window.Command1()->geometry(), QRect(285, 400, 64, 17));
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
    float afterRight = 0, afterRepeat = 0, afterRelease = 0;
    int shapeBefore = 0, shapeAfter = 0;
    bool holdAfterRepeatRelease = false;
    PlayGame({{100,
               [&] {
                   g.PieceY = 50.5f;  // in open space, away from the walls
                   Key(Qt::Key_Right);
                   afterRight = g.SpeedX;
                   Key(Qt::Key_Right, false, true);  // auto-repeat: not a release
                   holdAfterRepeatRelease = g.HoldRight;
                   Key(Qt::Key_Right, true, true);  // the repeated press counts
                   afterRepeat = g.SpeedX;
                   Key(Qt::Key_Right, false);
                   afterRelease = g.KeysUp;
                   shapeBefore = g.CurShape;
                   Key(Qt::Key_Up);
                   Key(Qt::Key_Up, false);
                   shapeAfter = g.CurShape;
               }},
              {300, [&] { window.close(); }}});
    EXPECT_EQ(afterRight, Store(0.1));
    EXPECT_TRUE(holdAfterRepeatRelease);
    EXPECT_EQ(afterRepeat, Store(double(Store(0.1)) + 0.1));
    EXPECT_TRUE(afterRelease);
    EXPECT_EQ(shapeAfter, g.Shapes[shapeBefore].RotateTo);
    EXPECT_TRUE(window.Closing());
}

TEST_F(Window, RepaintsNoFasterThanTheScreen) {
    int repaintsBefore = 0, repaints = 0;
    float yStart = 0, yEnd = 0;
    PlayGame({{20,
               [&] {
                   repaintsBefore = window.Picture1()->Repaints();
                   yStart = g.PieceY;
               }},
              {1020, [&] {
                   repaints = window.Picture1()->Repaints() - repaintsBefore;
                   yEnd = g.PieceY;
                   window.close();
               }}});
    // A second holds about 240 passes, each drawing into the picture, but at most one repaint
    // per 16 ms display frame.
    EXPECT_GT(yEnd - yStart, 0.2f * 150);
    EXPECT_LE(repaints, 1000 / 16 + 2);
    EXPECT_GT(repaints, 10);
}

TEST_F(Window, PauseStopsThePieceAndTheClock) {
    float yPaused = 0, yLater = 0, yResumed = 0;
    QString clockPaused, clockLater;
    PlayGame({{50, [&] { window.GameAction("Pause")->trigger(); }},
              {60,
               [&] {
                   yPaused = g.PieceY;
                   window.ClockTick();
                   clockPaused = window.Label2()->text();
               }},
              {250,
               [&] {
                   yLater = g.PieceY;
                   clockLater = window.Label2()->text();
                   QTest::mouseClick(window.Check2(), Qt::LeftButton);  // the button resumes
               }},
              {400, [&] { yResumed = g.PieceY; }},
              {410, [&] { window.ExitCommand(); }}});
    EXPECT_EQ(yLater, yPaused);
    EXPECT_EQ(clockLater, clockPaused);
    EXPECT_EQ(clockPaused, "00:00");
    EXPECT_GT(yResumed, yLater);
    EXPECT_TRUE(window.Picture1()->hasFocus() || window.Closing());
    EXPECT_FALSE(g.Playing);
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
    EXPECT_EQ(g.FallSpeed, 0.30000001192092896f);
    EXPECT_EQ(clock, "00:01");
    EXPECT_TRUE(window.Check1()->isEnabled());
    EXPECT_TRUE(window.Check2()->isEnabled());
}

TEST_F(Window, GameOverDarkensThePlayfield) {
    PlayGame({{50, [&] {
                   for (int c = 2; c <= 10; ++c) g.Board(c, 3) = kSolid;  // no room to come in
                   BuildContactMaps(g, g.CurShape);
                   g.PieceY = 20.0f;  // the falling piece rests on that row at once
                   g.RestSince = 1.0;
               }}});
    EXPECT_FALSE(g.Playing);
    EXPECT_FALSE(window.Closing());
    const QImage& field = window.Pictures().Picture1.Image();
    for (int y = 0; y < 410; y += 2)
        for (int x = 0; x < 240; x += 2)
            ASSERT_EQ(field.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    // Keys do nothing once the game is over.
    const float speed = g.SpeedX;
    Key(Qt::Key_Left);
    EXPECT_EQ(g.SpeedX, speed);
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
