// SPDX-License-Identifier: MIT
// The game program started with options or settings of the environment that name what it or its
// toolkit would open, or a platform the toolkit lacks: each is refused at once, before a window
// would open, with a message that names it and its status, and nothing written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vardolin {
namespace {

constexpr int kTimeoutMs = 10000;

// The system's environment with the home, caches, settings and temporary files of the run in the
// given folder, the toolkit on its offscreen platform and the system's fault texts in English.
QProcessEnvironment HomeIn(const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C");
    return environment;
}

// One start-up: the arguments, the environment's settings beside the isolated home, the status
// and the message. "%d" stands for a folder of the test's own, which holds a FIFO "fifo", a file
// "file" and a style sheet "big.qss" of one byte more than a megabyte.
struct BadStartUp {
    std::string name;
    QStringList args;
    std::map<QString, QString> environment;
    int status;
    QString said;       // the start of a line of standard error
    QString also = {};  // what that line holds further on
};

void PrintTo(const BadStartUp& c, std::ostream* out) {
    *out << c.name;
}

std::vector<BadStartUp> StartUpCases() {
    return {
        {"StyleSheetDevice",
         {"-stylesheet", "/dev/zero"},
         {},
         2,
         "vardolin: -stylesheet: /dev/zero: is a device, not a file"},
        {"StyleSheetFifo",
         {"-stylesheet", "%d/fifo"},
         {},
         2,
         "vardolin: -stylesheet: %d/fifo: is a FIFO, not a file"},
        {"StyleSheetJoinedFifo",
         {"--stylesheet=%d/fifo"},
         {},
         2,
         "vardolin: -stylesheet: %d/fifo: is a FIFO, not a file"},
        {"StyleSheetHuge",
         {"-stylesheet", "%d/big.qss"},
         {},
         2,
         "vardolin: -stylesheet: %d/big.qss: is larger than 1 MB"},
        {"IconFifo",
         {"-icon", "%d/fifo"},
         {},
         2,
         "vardolin: -icon: %d/fifo: is a FIFO, not a file"},
        {"WindowIconDirectory",
         {"-qwindowicon", "%d"},
         {},
         2,
         "vardolin: -qwindowicon: %d: is a directory, not a file"},
        {"UnknownPlatform",
         {"-platform", "nonsense"},
         {},
         2,
         "vardolin: -platform: \"nonsense\" is not a platform of the toolkit, which has: ",
         "offscreen"},
        {"UnknownPlatformInTheEnvironment",
         {},
         {{"QT_QPA_PLATFORM", "nonsense"}},
         2,
         "vardolin: QT_QPA_PLATFORM: \"nonsense\" is not a platform of the toolkit, which has: ",
         "offscreen"},
        {"DataADevice",
         {"--data", "/dev/null"},
         {},
         1,
         "vardolin: /dev/null: is a device, not a directory"},
        {"DataAFile",
         {"--data", "%d/file"},
         {},
         1,
         "vardolin: %d/file: is a file, not a directory"},
        // The frame log is opened with the window, before the game's files are looked for.
        {"FrameLogFifo",
         {"--data", "%d/nowhere"},
         {{"VARDOLIN_FRAME_LOG", "%d/fifo"}},
         1,
         "vardolin: the frame log %d/fifo: is a FIFO that no program reads; no frames are logged"},
    };
}

class BadStartUps : public ::testing::TestWithParam<BadStartUp> {};

TEST_P(BadStartUps, AreRefusedAtOnceWithAMessageThatNamesThem) {
    const BadStartUp& c = GetParam();
    QTemporaryDir dir, elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    QFile file(dir.filePath("file")), big(dir.filePath("big.qss"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && big.open(QIODevice::WriteOnly));
    big.write(QByteArray(1024 * 1024 + 1, ' '));
    big.close();
    const auto placed = [&](QString text) { return text.replace("%d", dir.path()); };

    QProcessEnvironment environment = HomeIn(elsewhere.path());
    for (const auto& [variable, value] : c.environment) environment.insert(variable, placed(value));
    QStringList args;
    for (const QString& arg : c.args) args << placed(arg);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(elsewhere.path());
    game.start(VARDOLIN_EXE, args);
    ASSERT_TRUE(game.waitForStarted(kTimeoutMs));
    if (!game.waitForFinished(kTimeoutMs)) {
        game.kill();
        game.waitForFinished();
        FAIL() << "the game did not end within " << kTimeoutMs << " ms: it waits on what it opens";
    }
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), c.status);
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    const QStringList lines = err.split('\n');
    const QString said = placed(c.said);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(said) && line.contains(c.also);
    })) << err.toStdString();
    EXPECT_TRUE(
        QDir(elsewhere.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty())
        << "the game wrote into its home";
}

INSTANTIATE_TEST_SUITE_P(OptionsAndEnvironment, BadStartUps, ::testing::ValuesIn(StartUpCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace vardolin
