// SPDX-License-Identifier: MIT
// The game program from outside: start-up failures name the missing file, the program finds its
// own files, and its command line answers help, the version and bad options.
#include <QFileInfo>
#include <sstream>

#include "options/help_text.h"
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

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
    const QString version = QString("vardolin ") + kVersion +
                            "\nCopyright (c) 2026 the Vardolin developers\nLicence: MIT";
    const Case cases[] = {
        {{"--help"}, 0, "Usage: vardolin"},
        {{"-h"}, 0, "Usage: vardolin"},
        {{"--version"}, 0, version},
        {{"-v"}, 0, version},
        {{"-platform", "offscreen", "-geometry", "10x10", "-reverse", "-v"}, 0, version},
        {{"--frobnicate"}, 2, "vardolin: --frobnicate: no such option\nTry 'vardolin --help'.\n"},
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
        {{"--replay", "/nowhere.rec", "-platform", "offscreen"},
         1,
         "vardolin: /nowhere.rec: no such file\n"},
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

// Both programs' help: lines of at most 80 characters, every description starting in the one
// column, the names two spaces before it at least; a bad option answers in one line and a hint.
TEST(CommandLine, HelpInOneColumnAndOneLineErrors) {
    for (const char* program : {VARDOLIN_EXE, VARDOLIN_HEADLESS}) {
        const QString name = QFileInfo(program).fileName();
        QProcess help;
        help.start(program, {"--help"});
        ASSERT_TRUE(help.waitForFinished(10000));
        EXPECT_EQ(help.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(help.readAllStandardOutput()).split('\n');
        ASSERT_TRUE(lines.first().startsWith("Usage: " + name + " [OPTION]..."));
        int options = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            EXPECT_LE(line.size(), 80) << line.toStdString();
            if (!line.startsWith("  -") && !line.startsWith("      --")) continue;
            ++options;
            const QString names = line.left(kHelpColumn).trimmed();
            if (line.size() > int(kHelpColumn)) {
                // Names and text on one line: the text starts at the column, two spaces after.
                EXPECT_TRUE(line.mid(kHelpColumn - 2, 2) == "  " && line[kHelpColumn] != ' ')
                    << line.toStdString();
            } else {
                // Names too long for the column: the text starts on the next line, at the column.
                ASSERT_LT(i + 1, lines.size());
                EXPECT_TRUE(lines[i + 1].startsWith(QString(kHelpColumn, ' ')) &&
                            lines[i + 1][kHelpColumn] != ' ')
                    << names.toStdString();
            }
        }
        EXPECT_GE(options, 10) << name.toStdString();

        QProcess bad;
        bad.start(program, {"--frobnicate"});
        ASSERT_TRUE(bad.waitForFinished(10000));
        EXPECT_EQ(bad.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(bad.readAllStandardError()),
                  name + ": --frobnicate: no such option\nTry '" + name + " --help'.\n");
        EXPECT_TRUE(bad.readAllStandardOutput().isEmpty());
    }
}

// Without a display, and with no platform named, the game says so and stops with status 1
// instead of letting the toolkit abort.
TEST(CommandLine, NoDisplayIsSaidInALine) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(VARDOLIN_EXE, {});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(game.readAllStandardError()),
              "vardolin: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY "
              "is set\n");
}

// The filling of help text: no line over the width, every word kept, in order.
TEST(CommandLine, HelpTextIsFilledWithinTheWidth) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + (i % 7 ? " " : "  ");
    for (const std::size_t indent : {std::size_t(0), kHelpColumn}) {
        const std::string filled = FillText(words, indent);
        std::istringstream lines(filled);
        std::string line, joined;
        while (std::getline(lines, line)) {
            EXPECT_LE(line.size(), kHelpWidth);
            EXPECT_EQ(line.find_first_not_of(' '), indent);
            joined += (joined.empty() ? "" : " ") + line.substr(indent);
        }
        std::istringstream original(words);
        std::string word, expected;
        while (original >> word) expected += (expected.empty() ? "" : " ") + word;
        EXPECT_EQ(joined, expected);
    }
    // A long option's names take a line of their own; short ones share it with their text.
    EXPECT_EQ(OptionLines({{"--a-very-long-option-name N", "text"}, {"-h, --help", "help"}}),
              "      --a-very-long-option-name N\n" + std::string(kHelpColumn, ' ') +
                  "text\n  -h, --help" + std::string(kHelpColumn - 12, ' ') + "help\n");
}

TEST(CommandLine, RepeatRecordAndReplayOptionsReachTheWindow) {
    const CommandLine line = ParseCommandLine({"vardolin", "--repeat-delay=30", "--repeat-every",
                                               "4", "--record", "game.rec", "--replay=old.rec"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.window.repeatDelay, 30);
    EXPECT_EQ(line.window.repeatEvery, 4);
    EXPECT_EQ(line.window.record, QString("game.rec"));
    EXPECT_EQ(line.replay, std::optional<std::string>("old.rec"));
    // A recording is watched at its own pace, whatever the command line said.
    Recording recording;
    recording.header = RecordingHeader{1u, 300, std::nullopt, std::nullopt, "0123456789abcdef", {}};
    WindowOptions options = line.window;
    WatchAtItsPace(recording, options);
    EXPECT_EQ(options.passRate, 300);
    WatchAtItsPace(Recording{}, options);  // a script without a header says nothing of its pace
    EXPECT_EQ(options.passRate, 300);
    const CommandLine plain = ParseCommandLine({"vardolin"});
    EXPECT_FALSE(plain.window.repeatDelay);  // the settings say, or the defaults
    EXPECT_FALSE(plain.window.repeatEvery);
}

}  // namespace
}  // namespace vardolin::window_testing
