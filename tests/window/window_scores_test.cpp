// SPDX-License-Identifier: MIT
// The best scores in the window: the name asked at game over and saved, the real prompt and table,
// an unwritable data directory, and games that never touch the file.
#include <QLabel>
#include <QScrollBar>

#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

TEST_F(Window, AGameThatEntersAsksForANameAndIsSaved) {
    EnvironmentValue user("USER", "login-name");
    PlayGame({{250, [&] { Arrange(FillTheTop); }}});  // one second on the clock
    ASSERT_FALSE(g().Playing);
    EXPECT_EQ(suggestions, QStringList{"login-name"});  // no name given yet: the login name
    const std::optional<ScoreData> saved = ParseScores(FileContents(DefaultScorePath()));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->table.size(), 1u);
    // The game's recording is kept beside the table, and the row names it.
    const std::string replay = saved->table[0].replay;
    EXPECT_TRUE(QFileInfo::exists(
        QFileInfo(DefaultScorePath()).dir().filePath("replays/" + QString::fromStdString(replay))))
        << replay;
    const ScoreEntry expected{"Tester",
                              g().Score,
                              g().Level,
                              "00:01",
                              QDate::currentDate().toString(Qt::ISODate).toStdString(),
                              replay};
    EXPECT_EQ(saved->table, ScoreTable{expected});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, saved->table);
    EXPECT_EQ(shown[0].second, 0);  // the new game's row is marked

    // The next game offers the name last given; a player who declines leaves the table alone.
    answer.reset();
    const int start = steps.Passes();
    PlayGame({{start + 50, [&] { Arrange(FillTheTop); }}});
    EXPECT_EQ(suggestions, (QStringList{"login-name", "Tester"}));
    EXPECT_EQ(ParseScores(FileContents(DefaultScorePath()))->table.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
}

// The real name prompt and table: each is open while the game stands at its end, and the name
// typed into the prompt is the one saved.
TEST_F(Window, TheRealNamePromptSavesTheNameTyped) {
    window.askName = nullptr;
    window.showScores = nullptr;
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(prompt, nullptr);
    prompt->setTextValue("Typed");
    prompt->accept();
    QCoreApplication::processEvents();
    QWidget* table = QApplication::activeModalWidget();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->findChild<QTableWidget*>("BestScoresTable"), nullptr);
    table->close();
    const std::optional<ScoreData> saved = ParseScores(FileContents(DefaultScorePath()));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->table.size(), 1u);
    EXPECT_EQ(saved->table[0].name, "Typed");
}

TEST_F(Window, BestScoresShowsTheTableWhileTheGameStandsStill) {
    ScoreFile(DefaultScorePath()).Add({"Earlier", 4200, 2, "01:10", "2026-12-01", {}});
    window.showScores = nullptr;  // the real table, which holds the game until it is closed
    QString name;
    int passesOpen = -1, passesLater = -1;
    PlayGame({{30, [&] {
                   window.GameAction("Game_Best_Scores")->trigger();
                   passesOpen = steps.Passes();
                   clock.After(1.0, [&] {
                       passesLater = steps.Passes();
                       auto* table = window.findChild<QTableWidget*>("BestScoresTable");
                       if (table && table->item(0, 0)) name = table->item(0, 0)->text();
                       QApplication::activeModalWidget()->close();  // the game goes on
                       steps.Add(steps.Passes() + 10, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(name, "Earlier");
    EXPECT_EQ(passesLater, passesOpen);
    EXPECT_GE(steps.Passes(), passesOpen + 10);
}

// A game that cannot be saved shows in the table all the same, marked, with why it is not in the
// file in words; the window never waits long on the lock of a stuck game.
TEST_F(Window, AGameThatCannotBeSavedIsShownAsNotSaved) {
    window.showScores = nullptr;
    const QString lock = DefaultScorePath() + ".lock";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lock).path()));
    QProcess holder;
    holder.start("/bin/sh",
                 {"-c", "exec 9>\"$1\" && flock 9 && echo held && exec sleep 60", "sh", lock});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the lock was not taken";
    StderrCapture err;
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    QWidget* table = QApplication::activeModalWidget();
    ASSERT_NE(table, nullptr);
    auto* grid = table->findChild<QTableWidget*>("BestScoresTable");
    auto* note = table->findChild<QLabel*>("NotSavedNote");
    ASSERT_TRUE(grid && note);
    EXPECT_EQ(grid->item(0, 0)->text(), "Tester");
    EXPECT_TRUE(grid->item(0, 0)->font().bold());
    EXPECT_EQ(note->text(), "Your game is not saved: " + lock +
                                ": is held by another game that is saving its best scores.");
    table->close();
    holder.kill();
    holder.waitForFinished();
    EXPECT_FALSE(QFile::exists(DefaultScorePath()));
    const QString said = err.Take();
    // Said once on standard error too (beside what the toolkit says of its own).
    EXPECT_EQ(said.count("vardolin: "), 1) << said.toStdString();
}

// The widest values a game can have show whole: no column of numbers is cut, and the table
// needs no scrolling sideways.
TEST_F(Window, TheTableShowsTheWidestValuesWhole) {
    window.showScores = nullptr;
    ScoreFile(DefaultScorePath())
        .Add({std::string(24, 'W'), 2147483647, 2147483647, "99:59", "2026-12-31", {}});
    window.GameAction("Game_Best_Scores")->trigger();
    QWidget* table = QApplication::activeModalWidget();
    ASSERT_NE(table, nullptr);
    auto* grid = table->findChild<QTableWidget*>("BestScoresTable");
    ASSERT_NE(grid, nullptr);
    table->show();
    QCoreApplication::processEvents();
    for (int column = 1; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* item = grid->item(0, column);
        ASSERT_NE(item, nullptr);
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(item->text()), grid->columnWidth(column))
            << item->text().toStdString();
    }
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    table->close();
}

TEST_F(Window, AnUnwritableDataDirectoryIsReportedAndTheGamePlaysOn) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QFile(blocker).open(QIODevice::WriteOnly);
    EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(blocker));
    StderrCapture err;
    PlayGame({{50, [&] { Arrange(FillTheTop); }}});
    const int start = steps.Passes();
    int passesLater = 0;
    PlayGame({{start + 30, [&] {
                   passesLater = steps.Passes();
                   window.close();
               }}});
    const QString reported = err.Take();
    EXPECT_TRUE(reported.contains(blocker + "/vardolin: cannot make the folder"))
        << reported.toStdString();
    EXPECT_EQ(reported.count('\n'), 1) << reported.toStdString();
    ASSERT_EQ(shown.size(), 1u);  // the table of this run still shows the game
    EXPECT_EQ(shown[0].second, 0);
    EXPECT_EQ(passesLater, start + 30);  // and the next game runs
}

// Games the demo plays, and games at another pace, never write the best scores: a damaged file
// stays where it is, untouched, even when the table is opened, and no one is asked for a name.
TEST(WindowScores, DemoGamesAndOtherPacesLeaveTheFileAlone) {
    const QByteArray damaged = "left alone\n";
    for (const bool demo : {true, false}) {
        QFile::remove(DefaultScorePath());
        QDir().mkpath(QFileInfo(DefaultScorePath()).absolutePath());
        QFile file(DefaultScorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        TestClock clock;
        MainWindow window{TestOptions(clock, demo ? 240 : 300)};
        int asked = 0;
        window.askName = [&](const QString&) {
            ++asked;
            return std::optional<QString>("x");
        };
        window.showScores = [&](const ScoreTable&, int) { ++asked; };
        QString error;
        ASSERT_TRUE(window.StartUp(kDataDir, &error));
        PassSteps steps;
        window.TheGame().Watch(&steps);
        window.show();
        steps.Add(50, [&] { window.TheGame().Arrange(FillTheTop); });
        if (demo) {
            window.EnableDemo();
            steps.Add(60, [&] { window.close(); });  // a pass of the demo's next game
            EXPECT_TRUE(Drive(
                window, clock, [&] { return window.Closing(); }, 5000));
        } else {
            window.GameAction("Game_Start")->trigger();
            EXPECT_TRUE(Drive(
                window, clock, [&] { return !window.State().Playing; }, 5000));
            // The table may be looked at, but the file stays for a game that may save.
            StderrCapture err;
            window.GameAction("Game_Best_Scores")->trigger();
            EXPECT_EQ(err.Take(), "vardolin: " + DefaultScorePath() +
                                      ": not a table of best scores; left as it is\n");
            --asked;
        }
        EXPECT_EQ(asked, 0) << demo;
        EXPECT_EQ(FileContents(DefaultScorePath()), damaged) << demo;
        const QDir folder(QFileInfo(DefaultScorePath()).absolutePath());
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"scores.ini"}) << demo;
    }
    QFile::remove(DefaultScorePath());
}

}  // namespace
}  // namespace vardolin::window_testing
