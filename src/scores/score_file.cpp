// SPDX-License-Identifier: MIT
// The best scores on disk: one small INI file that a person can read, read once, rewritten whole
// under a lock after each game that enters the table, and moved aside when it is damaged.
#include "scores/score_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cstdio>
#include <map>

#include <pwd.h>
#include <unistd.h>

#include "files/input_file.h"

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

constexpr int kFormatVersion = 1;
// Another game holds the lock only while it writes a few hundred bytes.
constexpr int kLockWaitMs = 5000;
// Ten rows take well under a kilobyte; anything far larger is not a table of best scores.
constexpr std::size_t kMaxScoreFileBytes = 64 * 1024;

using Section = std::map<QString, QString>;

bool ReadEntry(const Section& s, ScoreEntry* entry) {
    static const QRegularExpression time("^\\d\\d:\\d\\d$");
    static const QRegularExpression date("^\\d{4}-\\d\\d-\\d\\d$");
    const auto field = [&s](const char* key) -> std::optional<QString> {
        const auto it = s.find(QString::fromLatin1(key));
        if (it == s.end()) return std::nullopt;
        return it->second;
    };
    const auto name = field("Name"), score = field("Score"), level = field("Level"),
               clock = field("Time"), day = field("Date");
    if (!name || !score || !level || !clock || !day) return false;
    bool scoreOk = false, levelOk = false;
    entry->name = CleanName(*name).toStdString();
    entry->score = score->toLongLong(&scoreOk);
    entry->level = level->toInt(&levelOk);
    entry->time = clock->toStdString();
    entry->date = day->toStdString();
    return scoreOk && levelOk && entry->score >= 0 && entry->level >= 1 &&
           time.match(*clock).hasMatch() && date.match(*day).hasMatch();
}

}  // namespace

QByteArray FormatScores(const ScoreData& data) {
    QString text =
        "# Vardolin's best scores, best first. The game writes this file whole after each\n"
        "# game that enters the table; Time is the game's clock at its end.\n"
        "[Vardolin]\n";
    text += QString("Version=%1\n").arg(kFormatVersion);
    if (!data.lastName.isEmpty()) text += "LastName=" + CleanName(data.lastName) + "\n";
    int row = 0;
    for (const ScoreEntry& e : data.table) {
        text += QString("\n[Score%1]\nName=%2\nScore=%3\nLevel=%4\nTime=%5\nDate=%6\n")
                    .arg(++row)
                    .arg(CleanName(QString::fromStdString(e.name)))
                    .arg(e.score)
                    .arg(e.level)
                    .arg(QString::fromStdString(e.time), QString::fromStdString(e.date));
    }
    return text.toUtf8();
}

std::optional<ScoreData> ParseScores(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError()) return std::nullopt;
    std::map<QString, Section> sections;
    QString current;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2);
            if (sections.count(current)) return std::nullopt;  // a section twice
            sections[current];
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (current.isEmpty() || equals <= 0) return std::nullopt;
        sections[current][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    const auto head = sections.find("Vardolin");
    if (head == sections.end() || head->second["Version"] != QString::number(kFormatVersion))
        return std::nullopt;
    ScoreData data;
    data.lastName = CleanName(head->second["LastName"]);
    for (const auto& [name, section] : sections) {
        if (name == "Vardolin") continue;
        static const QRegularExpression row("^Score([1-9]|10)$");
        ScoreEntry entry;
        if (!row.match(name).hasMatch() || !ReadEntry(section, &entry)) return std::nullopt;
        data.table.push_back(entry);
    }
    // The rows are read in name order; the scores put them back in theirs.
    data.table = MergeTables(data.table, {});
    return data;
}

QString DefaultScorePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath("vardolin/scores.ini");
}

QString CleanName(const QString& name) {
    QString clean;
    for (const QChar c : name)
        if (!c.isNonCharacter() && c.category() != QChar::Other_Control) clean += c;
    return clean.trimmed().left(kMaxNameLength).trimmed();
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
    return AccountName();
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
