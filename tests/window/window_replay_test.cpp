// SPDX-License-Identifier: MIT
// Watching a recording in the window: a game played by real key events and watched again ends on
// the same picture, labels and clock; the pace keys, P and Escape work, the player's keys do not
// steer it, and a recording of another catalogue is refused.
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

// What a window showed at the end: its playfield and labels.
struct Seen {
    QImage field;
    QString score, level, clock;
    long long pieces = 0;
};

Seen SeenIn(MainWindow& window) {
    return {window.Pictures().Picture1.Image(), window.Label1()->text(), window.Label3()->text(),
            window.Label2()->text(), window.TheGame().Counts().pieces};
}

// Plays a game through real key events for the given passes, recording it, and closes the window.
Seen PlayAndRecord(const QString& path, int passes) {
    TestClock clock;
    MainWindow window(TestOptions(clock, 240, 31u, path));
    QString error;
    EXPECT_TRUE(window.StartUp(kDataDir, &error)) << error.toStdString();
    PassSteps steps;
    window.TheGame().Watch(&steps);
    window.show();
    const auto key = [&window](int qtKey, bool press) { SendKey(window, qtKey, press); };
    for (int at = 100; at < passes; at += 400) {
        steps.Add(at, [&, at] { key(at % 800 ? Qt::Key_Left : Qt::Key_Right, true); });
        steps.Add(at + 150, [&, at] { key(at % 800 ? Qt::Key_Left : Qt::Key_Right, false); });
        steps.Add(at + 200, [&] { key(Qt::Key_Down, true); });
        steps.Add(at + 380, [&] { key(Qt::Key_Down, false); });
    }
    window.GameAction("Game_Start")->trigger();
    EXPECT_TRUE(Drive(window, clock, [&] { return steps.Passes() >= passes; }));
    const Seen seen = SeenIn(window);
    window.close();
    return seen;
}

TEST(WindowReplay, AWatchedGameEndsOnTheSamePictureLabelsAndClock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.rec");
    const Seen played = PlayAndRecord(path, 3000);
    ASSERT_GE(played.pieces, 2) << "a replay that settles no piece would prove little";

    TestClock clock;
    MainWindow window(TestOptions(clock));
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    window.show();
    window.WatchFile(path);
    ASSERT_TRUE(window.Replaying());
    EXPECT_TRUE(window.windowTitle().contains("replay"));
    // The player's keys do not steer it; 4 plays it four times as fast.
    QTest::keyClick(window.Picture1(), Qt::Key_Right);
    QTest::keyClick(window.Picture1(), Qt::Key_4);
    int turns = 0;
    ASSERT_TRUE(Drive(window, clock, [&] { return ++turns && !window.Replaying(); }));
    EXPECT_LT(turns, 3000 / 4 + 50);  // four passes a turn at 4x
    const Seen watched = SeenIn(window);
    EXPECT_EQ(watched.field, played.field);
    EXPECT_EQ(watched.score, played.score);
    EXPECT_EQ(watched.level, played.level);
    EXPECT_EQ(watched.clock, played.clock);
    EXPECT_EQ(watched.pieces, played.pieces);
    EXPECT_FALSE(window.windowTitle().contains("replay"));
    EXPECT_FALSE(window.State().Playing);  // the last picture stays until a game starts
    window.close();
}

// The pictures of a run without a screen are the window's: the last one, after the game's last
// pass, holds exactly the playfield the window showed, inside its border, at its place.
TEST(WindowReplay, PicturesOfARunShowWhatTheWindowShowed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.rec");
    const Seen played = PlayAndRecord(path, 3000);
    QProcess headless;
    headless.start(VARDOLIN_HEADLESS, {"--script", path, "--pictures", dir.filePath("pictures"),
                                       "--picture-every", "1000"});
    ASSERT_TRUE(headless.waitForFinished(60000));
    ASSERT_EQ(headless.exitCode(), 0) << headless.readAllStandardError().toStdString();
    // One every 1000 passes and one after each lock.
    const QStringList files = QDir(dir.filePath("pictures")).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 3 + played.pieces) << files.join(' ').toStdString();
    const QImage last(QDir(dir.filePath("pictures")).filePath(files.last()));
    ASSERT_EQ(last.size(), QSize(kClientWidth, kClientHeight));
    const QImage field = last.copy(kPicture1Box.x + kSurfaceBorder, kPicture1Box.y + kSurfaceBorder,
                                   played.field.width(), played.field.height());
    EXPECT_EQ(field.convertToFormat(QImage::Format_RGB32),
              played.field.convertToFormat(QImage::Format_RGB32));
}

TEST(WindowReplay, PStopsItAndEscapeEndsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.rec");
    PlayAndRecord(path, 600);
    TestClock clock;
    MainWindow window(TestOptions(clock));
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    window.show();
    window.WatchFile(path);
    ASSERT_TRUE(Drive(window, clock, [&] { return window.Passes() >= 100; }));
    QTest::keyClick(window.Picture1(), Qt::Key_P);
    const long long paused = window.Passes();
    Drive(
        window, clock, [] { return false; }, 240);
    EXPECT_EQ(window.Passes(), paused);
    EXPECT_TRUE(window.windowTitle().contains("paused"));
    QTest::keyClick(window.Picture1(), Qt::Key_P);
    ASSERT_TRUE(Drive(window, clock, [&] { return window.Passes() >= paused + 50; }));
    QTest::keyClick(window.Picture1(), Qt::Key_Escape);
    EXPECT_FALSE(window.Replaying());
    EXPECT_FALSE(window.State().Playing);
    window.close();
}

TEST(WindowReplay, ARecordingOfAnotherCatalogueIsRefused) {
    TestClock clock;
    MainWindow window(TestOptions(clock));
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    Recording foreign;
    foreign.header = RecordingHeader{7u, 240, 120, 8, "0123456789abcdef", std::nullopt};
    EXPECT_FALSE(window.Watch(foreign, &error));
    EXPECT_TRUE(error.contains("another catalogue")) << error.toStdString();
    EXPECT_FALSE(window.Replaying());
}

// A game played through real key events (Down held, so that the pieces pile up until one has
// no room) enters the best scores with its recording; watched from the table, it ends on the same
// game-over picture and score.
TEST_F(Window, AGameOfTheBestScoresIsWatchedFromTheTable) {
    PlayGame({{5, [&] { Key(Qt::Key_Down); }}, {60000, [&] { window.close(); }}});
    ASSERT_FALSE(g().Playing) << "the game did not end";
    ASSERT_EQ(shown.size(), 1u);
    const QImage atEnd = window.Pictures().Picture1.Image();
    const QString scoreAtEnd = window.Label1()->text();
    ASSERT_FALSE(shown[0].first[0].replay.empty());
    window.WatchBestScore(0);
    ASSERT_TRUE(window.Replaying());
    QTest::keyClick(window.Picture1(), Qt::Key_4);
    ASSERT_TRUE(Drive(window, clock, [&] { return !window.Replaying(); }));
    EXPECT_EQ(window.Pictures().Picture1.Image(), atEnd);
    EXPECT_EQ(window.Label1()->text(), scoreAtEnd);
    EXPECT_EQ(shown.size(), 1u);  // a replay enters no best score
}

// A recording that cannot be used leaves its row in the table without a replay; a game that
// falls out of the table takes its recording with it.
TEST_F(Window, BestScoresKeepOnlyTheRecordingsTheyName) {
    const QDir replays(QFileInfo(DefaultScorePath()).dir().filePath("replays"));
    ASSERT_TRUE(QDir().mkpath(replays.path()));
    QFile damaged(replays.filePath("damaged.rec"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a recording\n");
    damaged.close();
    QFile stray(replays.filePath("stray.rec"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ScoreFile(DefaultScorePath()).Add({"Old", 10, 1, "00:01", "2026-12-01", "damaged.rec"});
    StderrCapture err;
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    const QString said = err.Take();
    ASSERT_EQ(shown.size(), 1u);
    const ScoreTable& table = shown[0].first;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].replay, "damaged.rec");  // the row stays
    EXPECT_TRUE(said.contains("the recording of Old's game cannot be used")) << said.toStdString();
    EXPECT_EQ(said.count("cannot be used"), 1);
    QStringList kept = replays.entryList({"*.rec"}, QDir::Files);
    kept.sort();
    QStringList named = {QString::fromStdString(table[0].replay), "damaged.rec"};
    named.sort();
    EXPECT_EQ(kept, named);  // the stray one, named by no row, is gone
}

}  // namespace
}  // namespace vardolin::window_testing
