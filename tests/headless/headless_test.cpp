// SPDX-License-Identifier: MIT
// The headless runner as a program: replays, traces, the pass clock, checks, its options and the
// files it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/headless_runs.h"

namespace {

using namespace vardolin::headless_testing;

TEST(Headless, ARecordedGameReplaysToTheSameTrace) {
    QTemporaryDir dir;
    const QString script = QDir(dir.path()).filePath("game.script");
    const QStringList common = {"--seed", "9", "--passes", "40000", "--trace"};
    const RunResult played = Headless(common + QStringList{"--autoplay", "--record", script});
    ASSERT_EQ(played.status, 0) << played.err.toStdString();
    const RunResult replayed = Headless(common + QStringList{"--script", script});
    const RunResult again = Headless(common + QStringList{"--script", script});
    ASSERT_EQ(replayed.status, 0) << replayed.err.toStdString();
    EXPECT_EQ(Lines(played.out, "{\"pass\":").size(), 40000);
    EXPECT_FALSE(Lines(played.out, "{\"lock\":").isEmpty());
    EXPECT_TRUE(replayed.out == played.out);
    EXPECT_TRUE(again.out == replayed.out);
}

TEST(Headless, TraceShowsPassesLocksAndTheEndOfTheGame) {
    const RunResult run = Headless({"--seed", "4", "--trace"});  // nobody plays: the well fills up
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList locks = Lines(run.out, "{\"lock\":");
    const QStringList overs = Lines(run.out, "{\"over\":");
    ASSERT_EQ(overs.size(), 1);
    ASSERT_FALSE(locks.isEmpty());
    EXPECT_EQ(Field(locks.back(), "lock"), Field(overs[0], "over"));
    EXPECT_EQ(Field(locks.back(), "score"), Field(overs[0], "score"));
    EXPECT_EQ(locks.back().count('"') - 2 * 7, 2 * 17);  // seven keys and seventeen rows
    EXPECT_EQ(Field(locks[0], "score"), "100");
    EXPECT_TRUE(run.err.contains("games 1, pieces " + QString::number(locks.size())))
        << run.err.toStdString();
}

TEST(Headless, ClockReadingsArePassNumbersAtTheRate) {
    const RunResult run = Headless({"--seed", "4", "--rate", "200", "--trace", "--passes", "6000"});
    ASSERT_EQ(run.status, 0);
    for (const QString& line : Lines(run.out, "{\"pass\":")) {
        if (Field(line, "rest") == "0") continue;
        // The first pass at rest starts the timer with that pass's own reading.
        const long long pass = Field(line, "pass").toLongLong();
        EXPECT_EQ(Field(line, "rest").toDouble(), 1.0 + double(pass - 1) / double(200));
        return;
    }
    FAIL() << "no piece came to rest";
}

TEST(Headless, PausedPassesCountButDoNothing) {
    QTemporaryDir dir;
    const QString script = WriteFile(dir, "pause.script", "1 pause\n101 pause  # go on\n");
    const RunResult run = Headless({"--script", script, "--passes", "200", "--trace"});
    ASSERT_EQ(run.status, 0);
    const QStringList passes = Lines(run.out, "{\"pass\":");
    ASSERT_EQ(passes.size(), 100);
    EXPECT_EQ(Field(passes[0], "pass"), "101");
}

// The pass lines of a trace with the passes from `from` on counted `shift` earlier, and without
// the rest timers, which hold clock readings and so move with the passes.
QStringList PlayMovedBack(const QString& trace, long long from, long long shift) {
    static const QRegularExpression rest("\"rest\":[^,]*,");
    QStringList play;
    for (QString line : Lines(trace, "{\"pass\":")) {
        const long long pass = Field(line, "pass").toLongLong();
        line.replace(QRegularExpression("^\\{\"pass\":\\d+"),
                     "{\"pass\":" + QString::number(pass >= from ? pass - shift : pass));
        play << line.remove(rest);
    }
    return play;
}

// The demo player is a person at the keyboard: while the game stands still it touches nothing,
// and after the pause the game goes on exactly as it would have without one.
TEST(Headless, APausedDemoGameGoesOnAsIfThereHadBeenNoPause) {
    QTemporaryDir dir;
    const QString script = WriteFile(dir, "pause.script", "3000 pause\n3500 pause\n");
    // At 256 passes a second every clock reading is a whole binary fraction, so the readings
    // after the pause are those of the run without it moved on exactly, and no rest timer rounds
    // the other way.
    const QStringList common = {"--autoplay", "--seed", "9", "--rate", "256", "--trace"};
    const RunResult straight = Headless(common + QStringList{"--passes", "6000"});
    const RunResult paused = Headless(common + QStringList{"--passes", "6500", "--script", script});
    ASSERT_EQ(straight.status, 0) << straight.err.toStdString();
    ASSERT_EQ(paused.status, 0) << paused.err.toStdString();
    const QStringList expected = PlayMovedBack(straight.out, 3000, 0);
    const QStringList played = PlayMovedBack(paused.out, 3500, 500);
    ASSERT_EQ(expected.size(), 6000);
    ASSERT_EQ(played.size(), 6000);
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(played[i].toStdString(), expected[i].toStdString()) << "pass " << i + 1;
}

TEST(Headless, DemoGamesKeepEveryRule) {
    const RunResult run = Headless({"--autoplay", "--check", "--games", "2", "--seed", "5"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Off a terminal standard error holds the summary line and nothing else.
    EXPECT_TRUE(run.err.startsWith("games 2, pieces ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
}

TEST(Headless, ShowsProgressOnATerminal) {
    int terminal = -1, side = -1;
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    QProcess p;
    p.setStandardErrorFile(QString::fromLocal8Bit(ptsname(terminal)));
    p.start(VARDOLIN_HEADLESS, {"--autoplay", "--games", "2", "--passes", "50000", "--no-draw"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    QByteArray shown;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
    close(side);
    close(terminal);
    // One line written over: how far the run has come, then cleared for the summary.
    EXPECT_TRUE(QString(shown).contains(
        QRegularExpression("^\rgames 0 of 2, \\d+ passes/s, \\d+:\\d\\d left\\x1b\\[K")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("\r\x1b[Kgames ")) << shown.toStdString();
}

TEST(Headless, RefusesBadScriptsAndMissingFiles) {
    QTemporaryDir dir;
    const QString bad = WriteFile(dir, "bad.script", "1 press Left\n2 press Sideways\n");
    const RunResult script = Headless({"--script", bad});
    EXPECT_EQ(script.status, 2);
    EXPECT_TRUE(script.err.contains(bad + ":2: \"Sideways\" is not a key"))
        << script.err.toStdString();

    const RunResult data = Headless({"--data", dir.path()});
    EXPECT_EQ(data.status, 1);
    EXPECT_TRUE(data.err.contains(QDir(dir.path()).filePath("form.bmp") + ": no such file"))
        << data.err.toStdString();

    const RunResult option = Headless({"--rate", "0"});
    EXPECT_EQ(option.status, 2);
}

TEST(Headless, OptionsInEitherFormAndTheirFaults) {
    struct Case {
        QStringList args;
        int status;
        QString output;  // the start of standard output, or a line of standard error
    };
    const Case cases[] = {
        {{"-h"}, 0, "Usage: vardolin-headless"},
        {{"--help"}, 0, "Usage: vardolin-headless"},
        {{"--rate=300", "--passes", "10", "--seed=4294967295", "--trace"}, 0, "{\"pass\":1,"},
        {{"--seed", "-1"},
         2,
         "vardolin-headless: --seed: \"-1\" is not a number from 0 to 4294967295\n"},
        {{"--rate=5"}, 2, "vardolin-headless: --rate: \"5\" is not a number from 30 to 2000\n"},
        {{"--games", "0"},
         2,
         "vardolin-headless: --games: \"0\" is not a number from 1 to 1099511627776\n"},
        {{"--passes"}, 2, "vardolin-headless: --passes: needs a value\n"},
        {{"--trace=yes"}, 2, "vardolin-headless: --trace: takes no value\n"},
        {{"-platform", "offscreen"}, 2, "vardolin-headless: -platform: no such option\n"},
        {{"game.script"}, 2, "vardolin-headless: \"game.script\" is not an option\n"},
        {{"--script="}, 2, "vardolin-headless: --script: an empty path names no file\n"},
        {{"--data", "/dev/null"},
         1,
         "vardolin-headless: /dev/null: is a device, not a directory\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = Headless(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(c.status == 0 ? run.out.startsWith(c.output) : run.err.startsWith(c.output))
            << run.out.toStdString() << run.err.toStdString();
    }
    for (const char* flag : {"-v", "--version"}) {
        const RunResult run = Headless({flag});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(QRegularExpression(
                        "^vardolin-headless \\d+\\.\\d+\\.\\d+\\nCopyright \\(c\\) \\d{4} the "
                        "Vardolin developers\\nLicence: MIT")
                        .match(run.out)
                        .hasMatch())
            << run.out.toStdString();
    }
}

// An unpacked package: the program in games/ and its files in the data directory, started
// through a link from a working directory whose own catalogue is broken. With nothing there yet
// it names both places it looked in; once the files are in the second, it plays from there.
TEST(Headless, FindsTheDataDirectoryOfAnUnpackedPackage) {
    QTemporaryDir root, elsewhere;
    const QString program = QDir(root.path()).filePath("games");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QFile::copy(VARDOLIN_HEADLESS, program + "/vardolin-headless"));
    WriteFile(elsewhere, "Pieces.dat", "not a catalogue");
    const QString link = QDir(elsewhere.path()).filePath("play");
    ASSERT_TRUE(QFile::link(program + "/vardolin-headless", link));
    QProcess p;
    p.setWorkingDirectory(elsewhere.path());
    p.start(link, {"--seed", "4", "--passes", "100"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const QRegularExpressionMatch named =
        QRegularExpression("^vardolin-headless: " + QRegularExpression::escape(program) +
                           "/Pieces.dat: no such file, nor (" +
                           QRegularExpression::escape(root.path()) + "/.+)/Pieces.dat: ")
            .match(err);
    ASSERT_TRUE(named.hasMatch()) << err.toStdString();

    const QString data = named.captured(1);
    ASSERT_TRUE(QDir().mkpath(data));
    const QString beside = QFileInfo(VARDOLIN_HEADLESS).path();
    for (const char* name : {"Pieces.dat", "pieces.bmp", "GameOver.bmp", "form.bmp"})
        ASSERT_TRUE(QFile::copy(beside + "/" + name, data + "/" + name)) << name;
    p.start(link, {"--seed", "4", "--passes", "100"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A directory whose name holds the byte 0xE9 (not UTF-8): script and record files in it are used
// by their exact bytes; as a data directory, or as the program's own, it is refused, never
// replaced by a name that means another directory.
TEST(Headless, PathsKeepTheirBytesOrAreRefused) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        QTemporaryDir dir;
        const RunResult replay = InShell(
            "mkdir \"$d\" && \"$2\" --autoplay --passes 3000 --trace --record \"$d/run\" >\"$1/a\" "
            "&& \"$2\" --script=\"$d/run\" --passes 3000 --trace >\"$1/b\" && test -s \"$d/run\" "
            "&& cmp \"$1/a\" \"$1/b\"",
            dir, locale);
        EXPECT_EQ(replay.status, 0) << locale << replay.err.toStdString();

        const QString shown = dir.path() + "/caf\\xE9";
        const RunResult data = InShell("\"$2\" --data \"$d\"", dir, locale);
        EXPECT_EQ(data.status, 2);
        EXPECT_TRUE(data.err.startsWith("vardolin-headless: --data: \"" + shown +
                                        "\" is not valid UTF-8, and such a name cannot be kept "
                                        "exactly\n"))
            << locale << data.err.toStdString();

        const RunResult own = InShell("cp \"$2\" \"$d/\" && \"$d/vardolin-headless\"", dir, locale);
        EXPECT_EQ(own.status, 1);
        EXPECT_EQ(own.err, "vardolin-headless: the program's own directory \"" + shown +
                               "\" is not valid UTF-8, so its files cannot be opened\n")
            << locale;
    }
}

TEST(Headless, ScriptMessagesShowOutsideBytesSafely) {
    QTemporaryDir dir;
    const QString script = WriteFile(dir, "bad.script", "1 press \x1b[2J\x1b]0;title\x07\n");
    const RunResult r = Headless({"--script", script});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.contains(QChar(0x1b))) << "an escape byte reached the terminal";
    EXPECT_TRUE(r.err.contains("\"\\x1B[2J\\x1B]0;title\\x07\" is not a key"))
        << r.err.toStdString();

    const QString huge = WriteFile(dir, "huge.script", "1 " + QByteArray(10'000'000, 'x') + "\n");
    const RunResult big = Headless({"--script", huge});
    EXPECT_EQ(big.status, 2);
    EXPECT_LT(big.err.size(), 1000) << "the message carried the whole word";
}

TEST(Headless, ScriptsAreReadOnlyFromPlainFilesAndLinesOfSaneLength) {
    QTemporaryDir dir;
    const QString fifo = QDir(dir.path()).filePath("fifo.script");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString script;
        QString fault;
    };
    const Case cases[] = {
        {fifo, "fifo.script: is a FIFO, not a file"},
        {"/dev/zero", "/dev/zero: is a device, not a file"},
        {dir.path(), ": is a directory, not a file"},
        {WriteFile(dir, "long.script", "1 press Left" + QByteArray(5000, ' ') + "\n"),
         "long.script:1: a line longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        const RunResult r = Headless({"--script", c.script});
        EXPECT_EQ(r.status, 2) << c.script.toStdString();
        EXPECT_TRUE(r.err.contains(c.fault)) << r.err.toStdString();
    }
}

}  // namespace