// SPDX-License-Identifier: MIT
// The best scores on disk: one small INI file that a person can read, read once, rewritten whole
// under a lock after each game that enters the table, and moved aside when it is damaged.
#include "scores/score_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

#include "files/input_file.h"

namespace vardolin {

namespace {

// Another game holds the lock only while it writes a few hundred bytes.
constexpr int kLockWaitMs = 5000;
// Ten rows take well under a kilobyte; anything far larger is not a table of best scores.
constexpr std::size_t kMaxScoreFileBytes = 64 * 1024;

}  // namespace

QString DefaultScorePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath("vardolin/scores.ini");
}

ScoreFile::ScoreFile(QString path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

void ScoreFile::Tell(const QString& message) const {
    if (report_)
        report_(message);
    else
        std::fprintf(stderr, "vardolin: %s\n", qPrintable(message));
}

ScoreFile::Read ScoreFile::ReadFile(ScoreData* data, QString* fault) const {
    if (!QFileInfo::exists(path_)) return Read::Missing;
    // Opened like every file the game reads: a FIFO or a device in its place cannot hold the
    // game, and a huge file is not read at all.
    std::string problem;
    const std::optional<std::string> bytes =
        ReadPlainFile(QFile::encodeName(path_).toStdString(), kMaxScoreFileBytes, &problem);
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

bool ScoreFile::MoveAside(const QString& fault) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path_ + ".damaged-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + ".damaged-" + stamp + "-" + QString::number(n);
    if (QFile::rename(path_, aside)) {
        Tell(QString("%1: %2; kept as %3, the best scores start anew").arg(path_, fault, aside));
        return true;
    }
    Tell(QString("%1: %2, and it cannot be moved aside; no best scores are saved this time")
             .arg(path_, fault));
    writable_ = false;
    return false;
}

const ScoreTable& ScoreFile::Table() {
    if (!loaded_) {
        loaded_ = true;
        QString fault;
        if (ReadFile(&data_, &fault) == Read::Damaged) {
            data_ = {};
            MoveAside(fault);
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
    return {};
}

int ScoreFile::Add(const ScoreEntry& entry) {
    Table();
    ScoreData data = data_;
    data.lastName = QString::fromStdString(entry.name);
    const int row = AddToTable(data.table, entry);
    if (row < 0 || !writable_) {
        data_ = data;
        return row;
    }
    const QString dir = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(dir)) {
        if (!dirReported_) Tell(QString("%1: cannot make the folder for the best scores").arg(dir));
        dirReported_ = true;
        data_ = data;
        return row;
    }
    QLockFile lock(path_ + ".lock");
    if (!lock.tryLock(kLockWaitMs)) {
        if (!dirReported_)
            Tell(QString("%1.lock: cannot take the lock (%2); the best scores are not saved")
                     .arg(path_)
                     .arg(int(lock.error())));
        dirReported_ = true;
        data_ = data;
        return row;
    }
    // What another game wrote since this one read the file counts as much as this game.
    ScoreData fresh;
    QString fault;
    const Read read = ReadFile(&fresh, &fault);
    if (read == Read::Damaged && !MoveAside(fault)) {
        data_ = data;
        return row;
    }
    fresh.lastName = data.lastName;
    const int savedRow = AddToTable(fresh.table, entry);
    data_ = fresh;
    Write(fresh);
    return savedRow;
}

bool ScoreFile::Write(const ScoreData& data) {
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) && file.write(FormatScores(data)) >= 0 && file.commit())
        return true;
    if (!dirReported_) Tell(QString("%1: cannot be written (%2)").arg(path_, file.errorString()));
    dirReported_ = true;
    return false;
}

}  // namespace vardolin
