// SPDX-License-Identifier: MIT
// The best scores on disk: one small INI file that a person can read, read once, rewritten whole
// under a lock after each game that enters the table, and moved aside when it is damaged.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "scores/best_scores.h"
#include "scores/score_text.h"

namespace vardolin {

// "vardolin/scores.ini" in the user's data directory ($XDG_DATA_HOME when it is an absolute
// path, else ~/.local/share). Empty when there is no data directory the game can use; *note,
// when given, receives what was wrong with the environment, in words.
QString DefaultScorePath(QString* note = nullptr);

class ScoreFile {
  public:
    // Where problems with the file go: one line each, on standard error unless a test listens.
    using Report = std::function<void(const QString&)>;
    // Only a game whose scores are kept may write the file, or move a damaged one aside.
    enum class Access { ReadWrite, ReadOnly };

    explicit ScoreFile(QString path, Report report = {}, Access access = Access::ReadWrite);
    // The player's own file at DefaultScorePath(); a fault of the environment is reported once.
    static std::unique_ptr<ScoreFile> OfPlayer(Access access, Report report = {});

    // The table as the file held it when first asked; empty when there is none or it was damaged.
    const ScoreTable& Table();
    // The name last given for a game in the table, else the login name.
    QString SuggestedName();

    // Adds a game: under the lock, the file is read again, the game joins what it holds and the
    // whole file is written anew, so a game ending at the same moment elsewhere keeps its place.
    // The new game's row, or -1 when it did not enter. When the file cannot be written the
    // table in memory still takes the game, LastSaveFault() says why, and the next save of the
    // run takes it along.
    int Add(const ScoreEntry& entry);
    // Why the last game that entered the table is not in the file, in words; empty when it is.
    const QString& LastSaveFault() const { return lastFault_; }
    // Tries again to write the games of this run that are not in the file yet; true when none
    // is left out.
    bool SaveUnsaved();

    const QString& Path() const { return path_; }

  private:
    enum class Read { Missing, Good, Damaged };
    Read ReadFile(ScoreData* data, QString* fault) const;
    // Moves a damaged file, or what stands in the lock's place, out of the way under a new name;
    // false when it cannot.
    bool MoveAside(const QString& path, const QString& fault);
    // Writes the games not yet in the file; empty when done, else why not.
    QString Save(int* row);
    QString SaveLocked(int* row);
    bool Write(const ScoreData& data, QString* fault);
    void Tell(const QString& message) const;

    QString path_;
    Report report_;
    Access access_;
    bool loaded_ = false;
    bool writable_ = true;  // false for the rest of the run once a damaged file would not move
    bool faultReported_ = false;
    ScoreData data_;
    std::vector<ScoreEntry> unsaved_;  // games of this run that entered but are not yet written
    QString lastFault_;
};

}  // namespace vardolin
