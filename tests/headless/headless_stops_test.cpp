// SPDX-License-Identifier: MIT
// Headless runs that could never end, or would lose what they write, stop and say so: a pause
// nothing can end, output that cannot be written, a signal; and what a run leaves on disk then.
#include <sys/stat.h>
#include <QThread>
#include <csignal>
#include <cstring>

#include "support/headless_runs.h"

namespace {

using namespace vardolin::headless_testing;

// Only a pause ends a pause: a paused run whose script holds no pause any more stops at once,
// at the pass it stood still in; one whose pause comes back, however far off, goes straight on to
// it, the passes between counted but never run one by one.
TEST(Headless, APausedRunStopsOrGoesOnAtOnce) {
    struct Case {
        const char* what;
        QByteArray script;
        QStringList options;
        bool stalled;
        const char* passes;  // in the summary
        int traced;          // passes that ran, the one that ends a pause included
    };
    const Case cases[] = {
        {"no input left", "5 pause\n", {}, true, "passes 5,", 4},
        {"a release an age away",
         "1 pause\n4611686018427387904 release\n",
         {},
         true,
         "passes 1,",
         0},
        {"a press far off", "1 pause\n1000000000000 press Left\n", {}, true, "passes 1,", 0},
        {"keys and skips but no pause",
         "3 pause\n4 press Left\n5 release\n6 skip\n",
         {},
         true,
         "passes 3,",
         2},
        {"a pause far off",
         "1 pause\n1000000000000 pause\n",
         {"--passes", "1000000000010"},
         false,
         "passes 1000000000010,",
         11},
        {"a pause past the last pass",
         "1 pause\n4611686018427387904 pause\n",
         {"--passes", "1000000000000"},
         false,
         "passes 1000000000000,",
         0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString script = WriteFile(dir, "paused.script", c.script);
        QProcess p;
        p.start(VARDOLIN_HEADLESS, c.options + QStringList{"--script", script, "--trace"});
        ASSERT_TRUE(p.waitForFinished(30000)) << c.what << ": still running";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 0) << c.what << err.toStdString();
        EXPECT_EQ(err.contains("paused with no input left to go on: stopped"), c.stalled)
            << c.what << err.toStdString();
        EXPECT_TRUE(err.contains(c.passes)) << c.what << err.toStdString();
        EXPECT_TRUE(err.contains("games 0,")) << c.what << err.toStdString();
        // The pass that ends a far-off pause carries its own number.
        const QStringList passes =
            Lines(QString::fromUtf8(p.readAllStandardOutput()), "{\"pass\":");
        ASSERT_EQ(passes.size(), c.traced) << c.what;
        if (c.traced == 11) {
            EXPECT_EQ(Field(passes[0], "pass"), "1000000000000");
        }
    }
}

// Output that cannot be written, however it fails, stops the run with status 4 and says which;
// the recording is then not moved into place, and no temporary is left beside it. What cannot be
// opened at all (a FIFO nothing reads) is refused at once.
TEST(Headless, OutputThatCannotBeWrittenStopsTheRun) {
    const struct {
        const char* what;
        const char* line;  // $1 the test's directory, $2 the program
        int status;
        const char* said;
    } cases[] = {
        {"a full device as the recording", "\"$2\" --autoplay --passes 5000 --record /dev/full", 4,
         "vardolin-headless: the recording could not be written (/dev/full)\n"},
        {"a full device as the trace",
         "\"$2\" --autoplay --passes 5000 --trace --record \"$1/run.rec\" >/dev/full", 4,
         "vardolin-headless: the trace could not be written (standard output)\n"},
        {"a pipe whose reader has gone",
         "(\"$2\" --autoplay --games 3 --trace --record \"$1/run.rec\"; echo $? >\"$1/status\") "
         "| head -1 >/dev/null; exit $(cat \"$1/status\")",
         4, "vardolin-headless: the trace could not be written (standard output)\n"},
        {"a closed standard output",
         "\"$2\" --autoplay --passes 3000 --trace --record \"$1/run.rec\" >&-", 4,
         "vardolin-headless: the trace could not be written (standard output)\n"},
        {"a FIFO that nothing reads as the recording",
         "mkfifo \"$1/fifo\" && \"$2\" --autoplay --passes 300 --record \"$1/fifo\"", 2,
         "/fifo: is a FIFO that no program reads\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const RunResult run = InShell(c.line, dir, "C.UTF-8");
        EXPECT_EQ(run.status, c.status) << c.what << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(c.said)) << c.what << run.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList({"run.rec*"}, QDir::AllEntries).isEmpty()) << c.what;
    }
    EXPECT_FALSE(QFileInfo("/dev/full").isFile()) << "a device was replaced by a file";
}

// A recording is made as any file a program makes: with the permissions the umask leaves.
TEST(Headless, ARecordingTakesThePermissionsOfTheUmask) {
    for (const auto& [mask, mode] :
         {std::pair{"022", 0644}, std::pair{"027", 0640}, std::pair{"077", 0600}}) {
        QTemporaryDir dir;
        const RunResult run =
            InShell(QString("umask ") + mask +
                        " && \"$2\" --autoplay --passes 3000 --record \"$1/run.rec\"",
                    dir, "C.UTF-8");
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(dir.filePath("run.rec")).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, mode_t(mode)) << "umask " << mask;
    }
}

TEST(Headless, AFailedStartLeavesAnEarlierRecordingAlone) {
    QTemporaryDir dir;
    const QString keep = WriteFile(dir, "keep.script", "10 press Left\n");
    const RunResult failed = Headless({"--data", dir.path() + "/nowhere", "--record", keep});
    EXPECT_EQ(failed.status, 1);
    QFile kept(keep);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "10 press Left\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind

    const RunResult played = Headless({"--autoplay", "--passes", "3000", "--record", keep});
    EXPECT_EQ(played.status, 0) << played.err.toStdString();
    kept.close();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QString recorded = kept.readAll();
    EXPECT_TRUE(recorded.startsWith("vardolin-recording 1\nseed 1\nrate 240\ncatalogue "))
        << recorded.left(200).toStdString();
    EXPECT_TRUE(recorded.contains(QRegularExpression("\\n[0-9]+ press")))
        << "the new recording took its place";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Ctrl-C, a terminal that hangs up and a polite kill end a run as its last pass would: its
// summary, status 0, and a recording that replays the run exactly as far as it went.
TEST(Headless, ASignalEndsTheRunWithItsRecording) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir dir;
        const QString record = dir.filePath("run.script");
        QProcess run;
        run.setStandardOutputFile(dir.filePath("first.jsonl"));
        run.start(VARDOLIN_HEADLESS,
                  {"--autoplay", "--games", "100000", "--trace", "--record", record});
        ASSERT_TRUE(run.waitForStarted());
        // The first traced pass comes after the run has taken over the signals.
        for (int i = 0; i < 2000 && QFileInfo(dir.filePath("first.jsonl")).size() < 100000; ++i)
            QThread::msleep(5);
        ASSERT_EQ(kill(pid_t(run.processId()), signal), 0);
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        const QRegularExpressionMatch passes = QRegularExpression("passes ([0-9]+),").match(err);
        ASSERT_TRUE(passes.hasMatch()) << err.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2)
            << "a temporary was left behind";

        QProcess replay;
        replay.setStandardOutputFile(dir.filePath("again.jsonl"));
        replay.start(VARDOLIN_HEADLESS,
                     {"--script", record, "--passes", passes.captured(1), "--trace"});
        ASSERT_TRUE(replay.waitForFinished(120000));
        EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
        QFile first(dir.filePath("first.jsonl")), again(dir.filePath("again.jsonl"));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
        EXPECT_GT(first.size(), 100000);
        EXPECT_TRUE(first.readAll() == again.readAll()) << "the replay differs from the run";
    }
}

}  // namespace
