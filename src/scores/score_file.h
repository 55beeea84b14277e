// SPDX-License-Identifier: MIT
// The best scores on disk: one small INI file that a person can read, read once, rewritten whole
// under a lock after each game that enters the table, and moved aside when it is damaged.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "scores/best_scores.h"
#include "scores/score_text.h"

namespace vardolin {

// "vardolin/scores.ini" in the user's data directory ($XDG_DATA_HOME, else ~/.local/share).
QString DefaultScorePath();

class ScoreFile {
  public:
    // Where problems with the file go: one line each, on standard error unless a test listens.
    using Report = std::function<void(const QString&)>;

    explicit ScoreFile(QString path, Report report = {});

    // The table as the file held it when first asked; empty when there is none or it was damaged.
    const ScoreTable& Table();
    // The name last given for a game in the table, else the login name.
    QString SuggestedName();

    // Adds a game: under the lock, the file is read again, the game joins what it holds and the
    // whole file is written anew, so a game ending at the same moment elsewhere keeps its place.
    // The new game's row, or -1 when it did not enter. When the file cannot be written the
    // table in memory still takes the game, and the trouble is reported.
    int Add(const ScoreEntry& entry);

    const QString& Path() const { return path_; }

  private:
    enum class Read { Missing, Good, Damaged };
    Read ReadFile(ScoreData* data, QString* fault) const;
    // Moves a damaged file out of the way under a new name; false when it cannot.
    bool MoveAside(const QString& fault);
    bool Write(const ScoreData& data);
    void Tell(const QString& message) const;

    QString path_;
    Report report_;
    bool loaded_ = false;
    bool writable_ = true;  // false for the rest of the run once a damaged file would not move
    bool dirReported_ = false;
    ScoreData data_;
};

}  // namespace vardolin
