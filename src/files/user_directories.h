// SPDX-License-Identifier: MIT
// Where the player's own files are kept between runs, found as the XDG base directory rules say:
// the data directory (the best scores) and the configuration directory (settings), for whatever
// the game keeps.
#pragma once

#include <string>

namespace vardolin {

enum class UserFolder { Data, Config };

struct UserDirectory {
    // An absolute path of valid UTF-8, without a trailing slash; empty when there is none the
    // game can use.
    std::string path;
    // What was wrong with the environment, in words, to be said once; empty when nothing was.
    std::string note;
};

// $XDG_DATA_HOME ($XDG_CONFIG_HOME) when it is an absolute path, else ~/.local/share (~/.config)
// in the home directory: $HOME, or the account's own when $HOME is not an absolute path. A
// relative value is ignored without a word, as the rules say; one that is not valid UTF-8 cannot
// be kept exactly by the toolkit, so it is ignored too, and the note says so.
UserDirectory FindUserDirectory(UserFolder folder);

// The same from the given values (nullptr: not set), for tests and for FindUserDirectory.
UserDirectory ChooseUserDirectory(UserFolder folder, const char* xdgValue, const char* home,
                                  const char* accountHome);

}  // namespace vardolin
