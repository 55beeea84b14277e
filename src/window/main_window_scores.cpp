// SPDX-License-Identifier: MIT
// The window's part of the best scores: which games count, the name asked at game over, and the
// table shown then and from the menu, while the game stands still.
#include <QDate>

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
    ScoreEntry entry{"", g.Score, g.Level, ClockText(game_->Seconds()),
                     QDate::currentDate().toString(Qt::ISODate).toStdString()};
    // The game stands still while the dialogs are open, as it does under the About box.
    SetHeld(scoresOpen_, true);
    auto named = [this, suggested, entry](const std::optional<QString>& answer) mutable {
        SetHeld(scoresOpen_, false);
        if (!answer) return;
        QString name = CleanName(*answer);
        if (name.isEmpty()) name = suggested;
        entry.name = name.toStdString();
        ShowScores(Scores().Add(entry));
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
    if (showScores) {
        showScores(table, marked);
        SetHeld(scoresOpen_, false);
    } else {
        ShowScoreTable(
            this, table, marked, [this] { SetHeld(scoresOpen_, false); },
            marked >= 0 ? Scores().LastSaveFault() : QString());
    }
}

}  // namespace vardolin
