// SPDX-License-Identifier: MIT
// The toolkit's own options that name a file or a platform, checked before the toolkit acts on
// them: its files must pass the game's own opener, and its platform must be one it has.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace vardolin {

// What is wrong with the toolkit's options as the program was given them (its name first), or
// with QT_QPA_PLATFORM when no -platform is given; empty when nothing is. Read as the toolkit
// reads them: -stylesheet FILE (or -stylesheet=FILE), -qwindowicon FILE, -icon FILE and
// -platform NAME[:OPTIONS][;NAME...], with one dash or two.
std::string CheckToolkitOptions(const std::vector<std::string>& args);

// Empty when the window has a display to open, else why not: without one the toolkit would abort.
std::string CheckDisplay(const std::vector<std::string>& args);

// The platforms the toolkit's plugins offer ("offscreen", "xcb", ...), where it looks for them.
QStringList ToolkitPlatforms(const std::vector<std::string>& args);

}  // namespace vardolin
