// SPDX-License-Identifier: MIT
// The two dialogs of the best scores: the name of a player whose game entered the table, and
// the table itself with the new game's row marked.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "scores/best_scores.h"

namespace vardolin {

// Asks for the player's name, the suggestion filled in, and returns at once: answered gets the
// name once the player has given it, or nothing when the player declines. The dialog holds its
// parent window until then.
void AskPlayerName(QWidget* parent, const QString& suggested,
                   std::function<void(std::optional<QString>)> answered);

// Shows the table, the row marked (-1 for none) standing out, and returns at once; closed is
// called when the player has closed it. notSaved, when not empty, says why the marked game is in
// the table of this run only and not in the file.
// watch, when given, is offered as a Watch button on every row it is true for (watchable), and
// is called with the row once the table has closed.
void ShowScoreTable(QWidget* parent, const ScoreTable& table, int marked,
                    std::function<void()> closed, const QString& notSaved = {},
                    const std::vector<bool>& watchable = {},
                    std::function<void(int row)> watch = {});

}  // namespace vardolin
