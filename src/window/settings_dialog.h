// SPDX-License-Identifier: MIT
// The Settings dialog: the keys of the game's actions, the key repeat in milliseconds, the zoom,
// the automatic pause and Show Next Piece at the start.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "window/settings.h"

namespace vardolin {

// Opens the dialog over the parent window, filled in with the settings, and returns at once;
// chosen gets the new settings when the player presses OK, or nothing on Cancel. The key repeat
// is shown in milliseconds at the game's pace and kept in passes.
void EditSettings(QWidget* parent, const Settings& settings, int passRate,
                  std::function<void(std::optional<Settings>)> chosen);

// The passes of a key repeat shown in milliseconds at a pace, and back.
int RepeatMilliseconds(int passes, int passRate);
int RepeatPasses(int milliseconds, int passRate);

}  // namespace vardolin
