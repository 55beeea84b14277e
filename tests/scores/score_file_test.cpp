// SPDX-License-Identifier: MIT
// The best-scores file on disk: a damaged or unreadable file kept aside, a folder that cannot be
// written, the name suggested, two games saving at the same moment, the lock and what stands in
// its place, and the player's own file found from the environment.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scores/score_file.h"
#include "support/environment_value.h"

namespace vardolin {
namespace {

ScoreEntry Entry(const char* name, int64_t score) {
    return {name, score, 2, "03:07", "2026-12-13", {}};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ScoreFileOnDisk, ADamagedFileIsKeptAsideAndReportedOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    const QByteArray garbage = "not a table\n";
    // A folder, a FIFO or a huge file in the file's place is not read at all (a FIFO would hold
    // the game); each is kept aside all the same.
    const struct {
        const char* kind;
        const char* fault;
    } cases[] = {
        {"garbage", "not a table of best scores"},
        {"folder", "is a directory, not a file"},
        {"fifo", "is a FIFO, not a file"},
        {"huge", "is larger than 64 KB"},
    };
    int kept = 0;
    for (const auto& c : cases) {
        const std::string kind = c.kind;
        if (kind == "garbage") Put(path, garbage);
        if (kind == "folder") {
            ASSERT_TRUE(QDir().mkpath(path + "/inside"));
        }
        if (kind == "fifo") {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (kind == "huge") Put(path, "[Vardolin]\nVersion=1\n" + QByteArray(100000, '#'));
        QStringList reports;
        ScoreFile file(path, [&](const QString& r) { reports << r; });
        EXPECT_TRUE(file.Table().empty());
        EXPECT_TRUE(file.Table().empty());
        ASSERT_EQ(reports.size(), 1) << kind;
        EXPECT_TRUE(reports[0].startsWith(path + ": " + c.fault)) << reports[0].toStdString();
        const QStringList aside =
            QDir(dir.path())
                .entryList({"scores.ini.damaged-*"}, QDir::AllEntries | QDir::System, QDir::Name);
        ASSERT_EQ(aside.size(), ++kept) << reports.join('\n').toStdString();
        EXPECT_TRUE(reports[0].contains(dir.filePath(aside.back()))) << reports[0].toStdString();
        if (kind == "garbage") {
            EXPECT_EQ(Contents(dir.filePath(aside[0])), garbage);
        }
        // The next game starts a new file; the damaged one stays as it was.
        EXPECT_EQ(file.Add(Entry("a", 10)), 0);
        EXPECT_EQ(reports.size(), 1);
        ASSERT_TRUE(ParseScores(Contents(path)));
        EXPECT_EQ(ParseScores(Contents(path))->table.size(), 1u);
        QFile::remove(path);
    }
}

// Another game, or a person, may spoil the file while this game runs: the game that ends next
// keeps the spoilt file aside and starts a new one with its own score.
TEST(ScoreFileOnDisk, AFileDamagedDuringTheRunIsKeptAsideWhenTheNextGameIsSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    QStringList reports;
    ScoreFile file(path, [&](const QString& r) { reports << r; });
    EXPECT_EQ(file.Add(Entry("a", 10)), 0);
    Put(path, "not a table\n");
    EXPECT_EQ(file.Add(Entry("b", 20)), 0);
    const std::optional<ScoreData> saved = ParseScores(Contents(path));
    ASSERT_TRUE(saved) << Contents(path).toStdString();
    ASSERT_EQ(saved->table.size(), 1u);
    EXPECT_EQ(saved->table[0].name, "b");
    ASSERT_EQ(reports.size(), 1) << reports.join('\n').toStdString();
    EXPECT_TRUE(reports[0].startsWith(path + ": not a table of best scores; kept as "))
        << reports[0].toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({"scores.ini.damaged-*"}).size(), 1);
}

TEST(ScoreFileOnDisk, ReportsOnStandardErrorFromTheProgram) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    Put(path, "[Vardolin]\nVersion=1\n[Score1]\nName=x\n");
    QProcess adder;
    adder.start(VARDOLIN_SCORE_ADDER, {path, "b", "20"});
    ASSERT_TRUE(adder.waitForFinished(10000));
    const QString err = QString::fromLocal8Bit(adder.readAllStandardError());
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("vardolin: " + path + ": not a table of best scores; kept as "))
        << err.toStdString();
    EXPECT_EQ(adder.readAllStandardOutput(), "0\n");
}

TEST(ScoreFileOnDisk, AFileThatCannotBeMovedAsideIsNeverWritten) {
    // A file of the system's own, which no one may rename or replace.
    const QString path = "/proc/version";
    ASSERT_TRUE(QFile::exists(path));
    QStringList reports;
    ScoreFile file(path, [&](const QString& r) { reports << r; });
    EXPECT_TRUE(file.Table().empty());
    EXPECT_EQ(file.Add(Entry("a", 10)), 0);  // the game keeps its place for this run
    EXPECT_EQ(file.Table().size(), 1u);
    ASSERT_EQ(reports.size(), 1) << reports.join('\n').toStdString();
    EXPECT_TRUE(reports[0].contains("cannot be moved aside")) << reports[0].toStdString();
}

TEST(ScoreFileOnDisk, AFolderThatCannotBeWrittenIsReportedOnce) {
    QTemporaryDir dir;
    Put(dir.filePath("blocker"), "a file where the folder should be\n");
    QStringList reports;
    ScoreFile file(dir.filePath("blocker/vardolin/scores.ini"),
                   [&](const QString& r) { reports << r; });
    EXPECT_EQ(file.Add(Entry("a", 10)), 0);
    EXPECT_EQ(file.Add(Entry("b", 20)), 0);
    EXPECT_EQ(file.Table().size(), 2u);  // the run goes on with the games in memory
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(dir.filePath("blocker/vardolin"))) << reports[0].toStdString();
}

TEST(ScoreFileOnDisk, TheNameSuggestedIsTheLastGivenElseTheLoginName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    {
        EnvironmentValue user("USER", "ada"), logname("LOGNAME", "lovelace");
        EXPECT_EQ(ScoreFile(path).SuggestedName(), "ada");
    }
    {
        EnvironmentValue user("USER", ""), logname("LOGNAME", "lovelace");
        EXPECT_EQ(ScoreFile(path).SuggestedName(), "lovelace");
    }
    {
        // With neither set, the account's own name: its full name, else its login.
        EnvironmentValue user("USER", ""), logname("LOGNAME", "");
        const passwd* account = getpwuid(getuid());
        ASSERT_NE(account, nullptr);
        const QString full = QString::fromLocal8Bit(account->pw_gecos).section(',', 0, 0);
        const QString expected = full.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : full;
        EXPECT_FALSE(ScoreFile(path).SuggestedName().isEmpty());
        EXPECT_EQ(ScoreFile(path).SuggestedName(), expected.trimmed());
    }
    EnvironmentValue user("USER", "ada");
    ScoreFile(path).Add(Entry("Grace", 50));
    EXPECT_EQ(ScoreFile(path).SuggestedName(), "Grace");  // a new run reads it back
}

TEST(ScoreFileOnDisk, TwoGamesSavingAtOnceLoseNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vardolin/scores.ini");
    for (int round = 0; round < 25; ++round) {
        // Rising scores, so that both always enter the ten.
        const QString mine = QString("mine%1").arg(round), theirs = QString("theirs%1").arg(round);
        QProcess first, second;
        first.start(VARDOLIN_SCORE_ADDER, {path, mine, QString::number(1000 + 2 * round)});
        second.start(VARDOLIN_SCORE_ADDER, {path, theirs, QString::number(1001 + 2 * round)});
        ASSERT_TRUE(first.waitForFinished(10000) && second.waitForFinished(10000));
        ASSERT_EQ(first.exitCode() + second.exitCode(), 0);
        const std::optional<ScoreData> data = ParseScores(Contents(path));
        ASSERT_TRUE(data) << "round " << round;
        int found = 0;
        for (const ScoreEntry& e : data->table)
            found += (e.name == mine.toStdString()) + (e.name == theirs.toStdString());
        ASSERT_EQ(found, 2) << "round " << round << "\n" << Contents(path).toStdString();
        EXPECT_EQ(data->table.size(), std::min<size_t>(2 * round + 2, 10));
    }
    EXPECT_FALSE(QFile::exists(path + ".lock"));  // the lock goes with the game that held it
}

// What a crash or a stranger leaves where the lock should be never stops a save: a lock file
// nobody holds is taken as it is, and what is not a file at all is kept aside like a damaged table.
TEST(ScoreFileOnDisk, ALockThatNoGameHoldsNeverStopsASave) {
    const struct {
        const char* what;
        std::function<void(const QByteArray& lock)> place;
        const char* fault;  // what the report says of the thing moved aside; none when nothing is
    } cases[] = {
        {"an empty file", [](const QByteArray& lock) { Put(QFile::decodeName(lock), ""); },
         nullptr},
        {"a file of a game that is gone",
         [](const QByteArray& lock) {
             Put(QFile::decodeName(lock), "2147483646\nvardolin\nsomewhere\n");
         },
         nullptr},
        {"a dangling link",
         [](const QByteArray& lock) { ASSERT_EQ(symlink("/nowhere/at/all", lock.constData()), 0); },
         "is a symbolic link, not a file"},
        {"a link to a file",
         [](const QByteArray& lock) {
             Put(QFile::decodeName(lock + "-target"), "");
             ASSERT_EQ(symlink((lock + "-target").constData(), lock.constData()), 0);
         },
         "is a symbolic link, not a file"},
        {"a directory",
         [](const QByteArray& lock) { ASSERT_TRUE(QDir().mkpath(QFile::decodeName(lock) + "/x")); },
         "is a directory, not a file"},
        {"a FIFO", [](const QByteArray& lock) { ASSERT_EQ(mkfifo(lock.constData(), 0600), 0); },
         "is a FIFO, not a file"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("scores.ini");
        c.place(QFile::encodeName(path + ".lock"));
        QStringList reports;
        ScoreFile file(path, [&](const QString& r) { reports << r; });
        EXPECT_EQ(file.Add(Entry("a", 10)), 0) << c.what;
        EXPECT_EQ(file.LastSaveFault().toStdString(), "") << c.what;
        const std::optional<ScoreData> saved = ParseScores(Contents(path));
        ASSERT_TRUE(saved) << c.what;
        EXPECT_EQ(saved->table.size(), 1u) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path + ".lock") || QFileInfo(path + ".lock").isSymLink())
            << c.what << ": the lock stayed";
        const QStringList aside = QDir(dir.path())
                                      .entryList({"scores.ini.lock.damaged-*"},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden);
        if (!c.fault) {
            EXPECT_TRUE(reports.isEmpty()) << c.what << reports.join('\n').toStdString();
            EXPECT_TRUE(aside.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(aside.size(), 1) << c.what;
        ASSERT_EQ(reports.size(), 1) << c.what;
        EXPECT_EQ(reports[0], path + ".lock: " + c.fault + "; kept as " + dir.filePath(aside[0]) +
                                  ", the best scores are saved");
    }
}

// Another game that holds the lock for long is stuck: this one does not wait on it, keeps its
// game for the run and says why the file does not have it; once the lock is free, the next save
// writes both games.
TEST(ScoreFileOnDisk, ALockHeldByAnotherGameIsSaidAndTheGameSavedNextTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    // The shell takes the lock as another game would, and keeps it in the sleep it becomes.
    QProcess holder;
    holder.start("/bin/sh", {"-c", "exec 9>\"$1\" && flock 9 && echo held && exec sleep 60", "sh",
                             path + ".lock"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the lock was not taken";
    QStringList reports;
    ScoreFile file(path, [&](const QString& r) { reports << r; });
    EXPECT_EQ(file.Add(Entry("first", 10)), 0);
    EXPECT_EQ(file.Table().size(), 1u);
    EXPECT_EQ(
        file.LastSaveFault().toStdString(),
        (path + ".lock: is held by another game that is saving its best scores").toStdString());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(path + ".lock")) << "the lock of a live game was taken away";
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], file.LastSaveFault() + "; the best scores are not saved");
    EXPECT_FALSE(file.SaveUnsaved());  // tried again while the lock is still held
    EXPECT_FALSE(QFile::exists(path));

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(file.Add(Entry("second", 20)), 0);
    EXPECT_EQ(file.LastSaveFault().toStdString(), "");
    const std::optional<ScoreData> saved = ParseScores(Contents(path));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->table.size(), 2u);
    EXPECT_EQ(saved->table[1].name, "first");
    EXPECT_EQ(reports.size(), 1);
}

// A folder in which nothing can be made, even by the system's administrator.
TEST(ScoreFileOnDisk, ALockThatCannotBeMadeIsSaidInWords) {
    QStringList reports;
    ScoreFile file("/proc/self/scores.ini", [&](const QString& r) { reports << r; });
    EXPECT_EQ(file.Add(Entry("a", 10)), 0);
    EXPECT_TRUE(file.LastSaveFault().startsWith("/proc/self/scores.ini.lock: cannot be made: "))
        << file.LastSaveFault().toStdString();
    EXPECT_FALSE(file.LastSaveFault().contains(QRegularExpression("\\(\\d+\\)$")));
    EXPECT_EQ(reports.size(), 1);
}

// Opening the table in a game whose scores are not kept (another pace) reads the file, and
// leaves a damaged one where it is for a game that may move it.
TEST(ScoreFileOnDisk, AGameThatMayNotSaveLeavesADamagedFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.ini");
    Put(path, "not a table\n");
    QStringList reports;
    ScoreFile file(
        path, [&](const QString& r) { reports << r; }, ScoreFile::Access::ReadOnly);
    EXPECT_TRUE(file.Table().empty());
    EXPECT_EQ(reports, QStringList{path + ": not a table of best scores; left as it is"});
    EXPECT_EQ(Contents(path), "not a table\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"scores.ini"});
}

// The player's own file, found from the environment by a real program: a relative
// XDG_DATA_HOME is ignored without a word, one that is not UTF-8 with one.
TEST(ScoreFileOnDisk, ThePlayersFileFollowsTheEnvironmentAsItsRulesSay) {
    const struct {
        const char* what;
        QString xdg;       // as printf(1) takes it
        const char* said;  // the start of what standard error says; empty for nothing
    } cases[] = {
        {"relative", "rel", ""},
        {"not UTF-8", "/tmp/caf\\351",
         "vardolin: XDG_DATA_HOME: \"/tmp/caf\\xE9\" is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home, work;
        QProcess adder;
        adder.setWorkingDirectory(work.path());
        // Through the shell, which hands the variable its bytes as printf(1) makes them.
        adder.start("/bin/sh",
                    {"-c", "HOME=\"$1\" XDG_DATA_HOME=\"$(printf \"$2\")\" exec \"$3\" - b 20",
                     "sh", home.path(), c.xdg, VARDOLIN_SCORE_ADDER});
        ASSERT_TRUE(adder.waitForFinished(10000));
        EXPECT_EQ(adder.readAllStandardOutput(), "0\n") << c.what;
        const QString err = QString::fromUtf8(adder.readAllStandardError());
        const QString expected = home.path() + "/.local/share/vardolin/scores.ini";
        if (*c.said) {
            EXPECT_TRUE(err.startsWith(c.said)) << c.what << err.toStdString();
            EXPECT_TRUE(err.endsWith("; " + home.path() + "/.local/share is used instead\n"))
                << err.toStdString();
            EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        } else {
            EXPECT_EQ(err, "") << c.what;
        }
        EXPECT_TRUE(ParseScores(Contents(expected))) << c.what;
        EXPECT_TRUE(QDir(work.path()).isEmpty())
            << c.what << ": written under the working directory";
    }
}

}  // namespace
}  // namespace vardolin
