// SPDX-License-Identifier: MIT
// The game program started on broken files: each must stop start-up with a message naming the
// file and the fault, end with status 1, write nothing and not hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/bad_input_cases.h"
#include "support/bmp_bytes.h"

namespace vardolin {
namespace bad_inputs {

// A case's name in gtest's messages.
void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace bad_inputs
namespace {

using namespace bad_inputs;

constexpr int kTimeoutMs = 10000;

// Every file under a directory with its bytes, hidden ones too.
std::map<QString, QByteArray> Snapshot(const QString& directory) {
    std::map<QString, QByteArray> files;
    QDirIterator it(directory,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray& held = files[QDir(directory).relativeFilePath(path)];
        // A FIFO or a link to a device is never opened here: it would block, or never end.
        if (info.isSymLink()) {
            held = "<link to " + info.symLinkTarget().toUtf8() + ">";
        } else if (!info.isFile()) {
            held = info.isDir() ? "<directory>" : "<not a file>";
        } else {
            QFile file(path);
            held = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return files;
}

// True when the line holds the pieces in order, the first at its start and the last at its end.
bool SaysInOrder(const QString& line, const std::vector<QString>& pieces) {
    qsizetype at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const qsizetype found = line.indexOf(pieces[i], at);
        if (found < 0 || (i == 0 && found != 0)) return false;
        at = found + pieces[i].size();
    }
    return at == line.size();
}

// A failing case prints as its name.

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, StopStartUpWithAClearMessageAndWriteNothing) {
    const BadInput& c = GetParam();
    QTemporaryDir gameDir;
    QTemporaryDir elsewhere;  // home, caches, settings and temporary files of the run
    ASSERT_TRUE(gameDir.isValid() && elsewhere.isValid());
    const QString exe = QDir(gameDir.path()).filePath("vardolin");
    ASSERT_TRUE(QFile::copy(VARDOLIN_EXE, exe));
    size_t placed = 1;
    for (const char* name : kGameFiles) {
        const bool spoiled = name == std::string(c.file);
        const QByteArray where = QFile::encodeName(QDir(gameDir.path()).filePath(name));
        if (spoiled && c.standIn != StandIn::File) {
            if (c.standIn == StandIn::Directory) {
                ASSERT_TRUE(QDir(gameDir.path()).mkdir(name));
            } else if (c.standIn == StandIn::Fifo) {
                ASSERT_EQ(mkfifo(where.constData(), 0600), 0);
            } else {
                ASSERT_EQ(symlink("/dev/zero", where.constData()), 0);
            }
            ++placed;
            continue;
        }
        const std::optional<QByteArray> bytes = spoiled ? c.contents() : Shipped(name);
        if (!bytes) continue;
        ASSERT_TRUE(spoiled || !bytes->isEmpty()) << name << " is not in " << VARDOLIN_DATA_DIR;
        QFile file(QDir(gameDir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*bytes), bytes->size());
        ++placed;
    }
    const auto before = Snapshot(gameDir.path());
    ASSERT_EQ(before.size(), placed);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, elsewhere.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C");  // the system's own fault texts, in one language
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(elsewhere.path());
    game.start(exe, {});
    ASSERT_TRUE(game.waitForStarted(kTimeoutMs));
    if (!game.waitForFinished(kTimeoutMs)) {
        game.kill();
        game.waitForFinished();
        FAIL() << "the game did not end within " << kTimeoutMs << " ms";
    }

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    const QString path = QDir(gameDir.path()).filePath(c.file);
    const QString prefix = "vardolin: " + path + ": ";
    const QStringList lines = QString::fromLocal8Bit(game.readAllStandardError()).split('\n');
    const auto message = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(prefix) && SaysInOrder(line.mid(prefix.size()), c.fault);
    });
    EXPECT_NE(message, lines.end()) << "stderr:\n" << lines.join('\n').toStdString();
    EXPECT_EQ(game.readAllStandardOutput(), "");
    EXPECT_EQ(Snapshot(gameDir.path()), before) << "the game changed its own directory";
    EXPECT_EQ(Snapshot(elsewhere.path()).size(), 0u) << "the game wrote into its home";
}

INSTANTIATE_TEST_SUITE_P(GameFiles, BadInputs, ::testing::ValuesIn(AllCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace vardolin

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time must not need anything of Qt.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
