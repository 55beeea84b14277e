// SPDX-License-Identifier: MIT
// The window's sounds: each settle of a game in the window reaches the output and the frame log
// with its pass; M silences the sounds at once and brings them back without the game seeing the
// key; --mute starts a run silent; and the real program without a sound device plays on.
#include "window/window_sound.h"
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

class RecordingOutput : public SoundOutput {
  public:
    explicit RecordingOutput(std::vector<Cue>& played) : played_(played) {}
    void Play(Cue cue) override { played_.push_back(cue); }
    void SetGain(double) override {}

  private:
    std::vector<Cue>& played_;
};

// The passes at which pieces settled, and every input that reached the game.
class LockWatch : public GameObserver {
  public:
    explicit LockWatch(const Game& game) : game_(game) {}
    void LockDone(const GameState&) override { locks.push_back(game_.Counts().passes); }
    void InputArriving(const Input&) override { ++inputs; }
    std::vector<long long> locks;
    int inputs = 0;

  private:
    const Game& game_;
};

// The falling piece lies on the floor, resting since long ago: it settles in the next pass.
void RestOnTheFloor(GameState& s) {
    s.PieceY = float(408 - s.Shapes[s.CurShape].Height);
    s.SpeedX = s.SpeedY = 0;
    s.RestSince = 0.001;
}

// Names the frame log for the windows made while it lives.
class FrameLogFile {
  public:
    FrameLogFile() { qputenv("VARDOLIN_FRAME_LOG", QFile::encodeName(Path())); }
    ~FrameLogFile() { qunsetenv("VARDOLIN_FRAME_LOG"); }
    QString Path() const { return dir_.filePath("frames.log"); }
    QStringList SoundLines() const {
        QStringList lines = QString::fromUtf8(FileContents(Path())).split('\n');
        return lines.filter(QRegularExpression("^sound "));
    }

  private:
    QTemporaryDir dir_;
};

class WindowSounds : public ::testing::Test {
  protected:
    // A window on the test's clock playing into the recording output.
    void Open(MainWindow& window) {
        QString error;
        ASSERT_TRUE(window.StartUp(kDataDir, &error)) << error.toStdString();
        window.Sound()->UseOutput(std::make_unique<RecordingOutput>(played));
        window.TheGame().Watch(&steps);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Plays a game in which a piece settles at each of the given passes and M is pressed at each
    // of the others, until the window closes.
    void Play(MainWindow& window, std::vector<int> settleAt, std::vector<int> mAt, int closeAt) {
        for (int pass : settleAt)
            steps.Add(pass, [&window] { window.TheGame().Arrange(RestOnTheFloor); });
        for (int pass : mAt)
            steps.Add(pass, [&window] { QTest::keyClick(window.Picture1(), Qt::Key_M); });
        steps.Add(closeAt, [&window] { window.close(); });
        window.GameAction("Game_Start")->trigger();
        ASSERT_TRUE(Drive(window, clock, [&window] { return window.Closing(); }));
    }

    FrameLogFile log;  // before the windows, which open the log it names
    TestClock clock;
    PassSteps steps;
    std::vector<Cue> played;
};

TEST_F(WindowSounds, EverySettleIsHeardAndLoggedWithItsPassAndMSilencesThemAtOnce) {
    MainWindow window(TestOptions(clock));
    Open(window);
    LockWatch watch(window.TheGame());
    window.TheGame().Watch(&watch);
    Play(window, {10, 40, 70}, {30, 60}, 90);
    ASSERT_EQ(watch.locks.size(), 3u);
    // The second settle came while M had the sound off.
    EXPECT_EQ(played, (std::vector<Cue>{Cue::Settle, Cue::Settle}));
    const QStringList lines = log.SoundLines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    for (int i = 0; i < 2; ++i) {
        const QStringList words = lines[i].split(' ');
        ASSERT_EQ(words.size(), 4) << lines[i].toStdString();
        EXPECT_EQ(words[2].toLongLong(), watch.locks[size_t(i) * 2]);
        EXPECT_EQ(words[3], "settle");
    }
    // M is the window's: neither its press nor its release reached the game.
    EXPECT_EQ(watch.inputs, 1);  // the Start
    EXPECT_TRUE(window.Sound()->Switch().Settings().on);
}

TEST_F(WindowSounds, MuteStartsTheRunSilentUntilM) {
    EXPECT_FALSE(ParseCommandLine({"vardolin"}).window.mute);
    WindowOptions options = TestOptions(clock);
    options.mute = ParseCommandLine({"vardolin", "--mute"}).window.mute;
    MainWindow window(options);
    Open(window);
    Play(window, {10, 40}, {30}, 60);
    EXPECT_EQ(played, std::vector<Cue>{Cue::Settle});
    EXPECT_EQ(log.SoundLines().size(), 1);
}

// The real program, with its real sound module, where no sound server can be reached: one line
// says so, and the demo plays on, its sounds in the frame log.
TEST(WindowSoundProgram, WithoutASoundDeviceTheGamePlaysOnAfterOneLine) {
    FrameLogFile log;
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + runtime.filePath("no-server"));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(VARDOLIN_EXE, {"-platform", "offscreen", "--demo", "--seed", "5"});
    ASSERT_TRUE(game.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (log.SoundLines().filter(" settle").size() < 2 && !deadline.hasExpired())
        game.waitForFinished(100);
    EXPECT_EQ(game.state(), QProcess::Running) << "the game stopped";
    EXPECT_GE(log.SoundLines().filter(" settle").size(), 2);
    game.kill();
    game.waitForFinished();
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(err, "vardolin: no sound device; the game plays on without sound\n");
}

}  // namespace
}  // namespace vardolin::window_testing
