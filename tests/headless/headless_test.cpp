// SPDX-License-Identifier: MIT
// The headless runner as a program: replays, traces, the pass clock, checks and its failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct RunResult {
    int status = -1;
    QString out;
    QString err;
};

RunResult Headless(const QStringList& args) {
    QProcess p;
    p.start(VARDOLIN_HEADLESS, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << args.join(' ').toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList Lines(const QString& text, const QString& start) {
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (line.startsWith(start)) lines << line;
    return lines;
}

// The number after "key": in a JSON line.
QString Field(const QString& line, const QString& key) {
    const int at = line.indexOf("\"" + key + "\":") + key.size() + 3;
    return line.mid(at, line.indexOf(QRegularExpression("[,}]"), at) - at);
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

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

TEST(Headless, DemoGamesKeepEveryRule) {
    const RunResult run = Headless({"--autoplay", "--check", "--games", "2", "--seed", "5"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("games 2, pieces ")) << run.err.toStdString();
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

}  // namespace
