// SPDX-License-Identifier: MIT
// The best scores on disk: one small INI file that a person can read, read once, rewritten whole
// under a lock after each game that enters the table, and moved aside when it is damaged.
#include "scores/score_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include "files/input_file.h"
#include "files/user_directories.h"
#include "scores/score_lock.h"

namespace vardolin {

namespace {

// The name of the account the game runs under, for a desktop that sets no login name in the
// environment: its full name where the account has one, else its login.
QString AccountName() {
    const passwd* account = getpwuid(getuid());
    if (!account) return {};
    const QString full = CleanName(QString::fromLocal8Bit(account->pw_gecos).section(',', 0, 0));
    return full.isEmpty() ? CleanName(QString::fromLocal8Bit(account->pw_name)) : full;
}

// Another game holds the lock only while it writes a few hundred bytes; a game that holds it
// longer is stuck, and waiting on it would freeze the window.
constexpr int kLockWaitMs = 200;
// Ten rows take well under a kilobyte; anything far larger is not a table of best scores.
constexpr std::size_t kMaxScoreFileBytes = 64 * 1024;

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool Exists(const QString& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(Bytes(path), ignored).type() !=
           std::filesystem::file_type::not_found;
}

// Makes the folder and the folders above it; empty when it stands, else why not.
QString MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(Bytes(folder), error);
    if (!error) return {};
    return QString("%1: cannot make the folder for the best scores (%2)")
        .arg(folder, QString::fromLocal8Bit(error.message()));
}

}  // namespace

QString DefaultScorePath(QString* note) {
    const UserDirectory data = FindUserDirectory(UserFolder::Data);
    if (note) *note = QString::fromStdString(data.note);
    if (data.path.empty()) return {};
    return QDir(QFile::decodeName(QByteArray::fromStdString(data.path)))
        .filePath("vardolin/scores.ini");
}

ScoreFile::ScoreFile(QString path, Report report, Access access)
    : path_(std::move(path)), report_(std::move(report)), access_(access) {}

std::unique_ptr<ScoreFile> ScoreFile::OfPlayer(Access access, Report report) {
    QString note;
    auto file = std::make_unique<ScoreFile>(DefaultScorePath(&note), std::move(report), access);
    if (!note.isEmpty()) file->Tell(note);
    return file;
}

void ScoreFile::Tell(const QString& message) const {
    if (report_)
        report_(message);
    else
        std::fprintf(stderr, "vardolin: %s\n", qPrintable(message));
}

ScoreFile::Read ScoreFile::ReadFile(ScoreData* data, QString* fault) const {
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return Read::Missing;
    // Opened like every file the game reads: a FIFO or a device in its place cannot hold the
    // game, and a huge file is not read at all.
    std::string problem;
    const std::optional<std::string> bytes =
        ReadPlainFile(Bytes(path_), kMaxScoreFileBytes, &problem);
    if (!bytes) {
        *fault = QString::fromStdString(problem);
        return Read::Damaged;
    }
    const std::optional<ScoreData> read =
        ParseScores(QByteArray(bytes->data(), qsizetype(bytes->size())));
    if (!read) {
        *fault = "not a table of best scores";
        return Read::Damaged;
    }
    *data = *read;
    return Read::Good;
}

bool ScoreFile::MoveAside(const QString& path, const QString& fault) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path + ".damaged-" + stamp;
    for (int n = 2; Exists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + QString::number(n);
    // A link is moved as the link it is, never the file it leads to.
    if (std::rename(Bytes(path).c_str(), Bytes(aside).c_str()) == 0) {
        Tell(QString("%1: %2; kept as %3, %4")
                 .arg(path, fault, aside,
                      path == path_ ? "the best scores start anew" : "the best scores are saved"));
        return true;
    }
    if (path == path_) {
        Tell(QString("%1: %2, and it cannot be moved aside; no best scores are saved this time")
                 .arg(path, fault));
        writable_ = false;
        faultReported_ = true;  // that said it all
    }
    return false;
}

const ScoreTable& ScoreFile::Table() {
    if (!loaded_) {
        loaded_ = true;
        QString fault;
        if (ReadFile(&data_, &fault) == Read::Damaged) {
            data_ = {};
            // A game whose scores are not kept leaves the file where it is for one that is.
            if (access_ == Access::ReadWrite)
                MoveAside(path_, fault);
            else
                Tell(QString("%1: %2; left as it is").arg(path_, fault));
        }
    }
    return data_.table;
}

QString ScoreFile::SuggestedName() {
    Table();
    if (!data_.lastName.isEmpty()) return data_.lastName;
    for (const char* variable : {"USER", "LOGNAME"}) {
        const QString login = CleanName(qEnvironmentVariable(variable));
        if (!login.isEmpty()) return login;
    }
    return AccountName();
}

int ScoreFile::Add(const ScoreEntry& entry) {
    Table();
    const int row = AddToTable(data_.table, entry);
    if (row < 0) return row;
    data_.lastName = QString::fromStdString(entry.name);
    unsaved_.push_back(entry);
    int savedRow = row;
    lastFault_ = Save(&savedRow);
    if (lastFault_.isEmpty()) {
        unsaved_.clear();
        return savedRow;
    }
    // Said once on standard error; the window shows it with every table it concerns.
    if (!faultReported_) Tell(lastFault_ + "; the best scores are not saved");
    faultReported_ = true;
    return row;
}

bool ScoreFile::SaveUnsaved() {
    if (unsaved_.empty()) return true;
    int row = -1;
    lastFault_ = Save(&row);
    if (!lastFault_.isEmpty()) return false;
    unsaved_.clear();
    return true;
}

QString ScoreFile::Save(int* row) {
    if (access_ == Access::ReadOnly) return "the scores of this game are not kept";
    if (path_.isEmpty()) return "there is no data directory to keep them in";
    if (!writable_) return path_ + ": a damaged file that cannot be moved aside is in the way";
    if (const QString fault = MakeFolder(QFileInfo(path_).absolutePath()); !fault.isEmpty())
        return fault;
    const QString lockPath = path_ + ".lock";
    ScoreLock lock(Bytes(lockPath));
    std::string problem;
    ScoreLock::Result taken = lock.Take(kLockWaitMs, &problem);
    // Nothing but a plain file can be a lock: what stands there instead is kept aside like a
    // damaged table, and the save goes on. Another game may have moved it first; either way the
    // lock is tried again.
    if (taken == ScoreLock::Result::NotALock) {
        MoveAside(lockPath, QString::fromStdString(problem));
        taken = lock.Take(kLockWaitMs, &problem);
    }
    if (taken != ScoreLock::Result::Taken) return lockPath + ": " + QString::fromStdString(problem);
    return SaveLocked(row);
}

QString ScoreFile::SaveLocked(int* row) {
    // What another game wrote since this one read the file counts as much as this game.
    ScoreData fresh;
    QString fault;
    if (ReadFile(&fresh, &fault) == Read::Damaged && !MoveAside(path_, fault))
        return path_ + ": " + fault + ", and it cannot be moved aside";
    fresh.lastName = data_.lastName;
    for (const ScoreEntry& game : unsaved_) *row = AddToTable(fresh.table, game);
    if (!Write(fresh, &fault)) return fault;
    data_ = fresh;
    return {};
}

bool ScoreFile::Write(const ScoreData& data, QString* fault) {
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) && file.write(FormatScores(data)) >= 0 && file.commit())
        return true;
    *fault = QString("%1: cannot be written (%2)").arg(path_, file.errorString());
    return false;
}

}  // namespace vardolin
