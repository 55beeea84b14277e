// SPDX-License-Identifier: MIT
// The two dialogs of the best scores: the name of a player whose game entered the table, and
// the table itself with the new game's row marked.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "scores/best_scores.h"

namespace vardolin {

// Asks for the player's name, the suggestion filled in; nothing when the player declines.
std::optional<QString> AskPlayerName(QWidget* parent, const QString& suggested);

// Shows the table until the player closes it; the row marked (-1 for none) stands out.
void ShowScoreTable(QWidget* parent, const ScoreTable& table, int marked);

}  // namespace vardolin
