// SPDX-License-Identifier: MIT
// The window's part of the best scores: which games count, the name asked at game over, and the
// table shown then and from the menu, while the game stands still.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "game/labels.h"
#include "scores/score_dialogs.h"
#include "window/main_window.h"

namespace vardolin {

bool MainWindow::ScoresKept() const {
    // A demo's games are the computer's, and another pace makes another game.
    return !demo_ && !replay_ && options_.passRate == kDefaultPassRate;
}

ScoreFile& MainWindow::Scores() {
    // Only a game whose scores are kept may change the file, even to move a damaged one aside.
    if (!scores_)
        scores_ = ScoreFile::OfPlayer(ScoresKept() ? ScoreFile::Access::ReadWrite
                                                   : ScoreFile::Access::ReadOnly);
    return *scores_;
}

void MainWindow::EnterBestScores(const GameState& g) {
    if (!ScoresKept() || !EntersTable(Scores().Table(), g.Score)) return;
    const QString suggested = Scores().SuggestedName();
    ScoreEntry entry{"",
                     g.Score,
                     g.Level,
                     ClockText(game_->Seconds()),
                     QDate::currentDate().toString(Qt::ISODate).toStdString(),
                     {}};
    // The game stands still while the dialogs are open, as it does under the About box.
    SetHeld(scoresOpen_, true);
    auto named = [this, suggested, entry](const std::optional<QString>& answer) mutable {
        SetHeld(scoresOpen_, false);
        if (!answer) return;
        QString name = CleanName(*answer);
        if (name.isEmpty()) name = suggested;
        entry.name = name.toStdString();
        // The recording is kept whole before the table names it.
        entry.replay = KeepReplay().toStdString();
        const int row = Scores().Add(entry);
        DropReplaysOutOfTheTable();
        ShowScores(row);
    };
    if (askName)
        named(askName(suggested));
    else
        AskPlayerName(this, suggested, named);
}

void MainWindow::BestScoresCommand() {
    ShowScores(-1);
}

void MainWindow::ShowScores(int marked) {
    // A demo never reads the file: its table is the empty one.
    static const ScoreTable kNone;
    const ScoreTable& table = demo_ ? kNone : Scores().Table();
    SetHeld(scoresOpen_, true);
    // A row whose recording cannot be used stays, without its Watch button; that is said once.
    std::vector<bool> watchable;
    for (const ScoreEntry& e : table) watchable.push_back(ReplayOf(e).has_value());
    if (showScores) {
        showScores(table, marked);
        SetHeld(scoresOpen_, false);
    } else {
        ShowScoreTable(
            this, table, marked, [this] { SetHeld(scoresOpen_, false); },
            marked >= 0 ? Scores().LastSaveFault() : QString(), watchable,
            [this](int row) { WatchBestScore(row); });
    }
}

QString MainWindow::ReplaysFolder() {
    // Beside the table: vardolin/replays in the user's data directory.
    return QFileInfo(Scores().Path()).dir().filePath("replays");
}

QString MainWindow::KeepReplay() {
    if (!record_.Started() || Scores().Path().isEmpty()) return {};
    // The moment and the seed: two games that end at once keep a recording each.
    const QString name = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz") + "-" +
                         QString::number(record_.Seed()) + ".rec";
    const QString path = QDir(ReplaysFolder()).filePath(name);
    const std::string text = record_.Text(driver_->Passes());
    // A data directory that cannot be written is said once, by the table's own save.
    if (!QDir().mkpath(ReplaysFolder())) return {};
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return name;
    std::fprintf(stderr, "vardolin: %s: the game's recording could not be kept: %s\n",
                 qPrintable(path), qPrintable(file.errorString()));
    return {};
}

void MainWindow::DropReplaysOutOfTheTable() {
    // A game that falls out of the ten best takes its recording with it.
    QDir folder(ReplaysFolder());
    for (const QString& name : folder.entryList({"*.rec"}, QDir::Files)) {
        const bool named = std::any_of(
            Scores().Table().begin(), Scores().Table().end(),
            [&name](const ScoreEntry& e) { return QString::fromStdString(e.replay) == name; });
        if (!named) folder.remove(name);
    }
}

std::optional<Recording> MainWindow::ReplayOf(const ScoreEntry& entry) {
    if (entry.replay.empty()) return std::nullopt;
    const QString path = QDir(ReplaysFolder()).filePath(QString::fromStdString(entry.replay));
    std::string fault;
    std::optional<Recording> read =
        ReadRecordingFile(QFile::encodeName(path).toStdString(), &fault);
    if (read && !read->header) fault = "it has no header";
    if (read && read->header) return read;
    // Said once a run: the row stays in the table, without its replay.
    if (reportedReplays_.insert(entry.replay).second)
        std::fprintf(stderr,
                     "vardolin: the recording of %s's game cannot be used (%s); its row "
                     "stays without a replay\n",
                     entry.name.c_str(), fault.c_str());
    return std::nullopt;
}

void MainWindow::WatchBestScore(int row) {
    const ScoreTable& table = Scores().Table();
    if (row < 0 || size_t(row) >= table.size()) return;
    const std::optional<Recording> recording = ReplayOf(table[size_t(row)]);
    QString error;
    if (recording && Watch(*recording, &error)) return;
    QMessageBox::warning(this, QCoreApplication::translate("MainWindow", "Vardolin"), error);
}

}  // namespace vardolin
