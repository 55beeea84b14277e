// SPDX-License-Identifier: MIT
// Where the player's files are kept: the XDG variables as their rules say, the home directory
// behind them, and a word for a value that cannot be kept exactly.
#include <gtest/gtest.h>

#include "files/user_directories.h"

namespace vardolin {
namespace {

TEST(UserDirectories, FollowTheBaseDirectoryRules) {
    struct Case {
        const char* what;
        UserFolder folder;
        const char* xdg;
        const char* home;
        const char* account;
        const char* path;
        const char* note;
    };
    const Case cases[] = {
        {"the variable", UserFolder::Data, "/x/data", "/home/a", "/home/b", "/x/data", ""},
        {"its trailing slashes", UserFolder::Config, "/x/conf//", "/home/a", nullptr, "/x/conf",
         ""},
        {"unset", UserFolder::Data, nullptr, "/home/a", nullptr, "/home/a/.local/share", ""},
        {"empty", UserFolder::Config, "", "/home/a", nullptr, "/home/a/.config", ""},
        // A relative path is ignored without a word: it would depend on the working directory.
        {"relative", UserFolder::Data, "rel", "/home/a", nullptr, "/home/a/.local/share", ""},
        {"dot", UserFolder::Config, "./conf", "/home/a/", nullptr, "/home/a/.config", ""},
        {"not UTF-8", UserFolder::Data, "/tmp/caf\xe9", "/home/a", nullptr, "/home/a/.local/share",
         "XDG_DATA_HOME: \"/tmp/caf\\xE9\" is not valid UTF-8, and such a name cannot be kept "
         "exactly; /home/a/.local/share is used instead"},
        {"half a character", UserFolder::Config, "/tmp/\xc3", "/home/a", nullptr, "/home/a/.config",
         "XDG_CONFIG_HOME: \"/tmp/\\xC3\" is not valid UTF-8, and such a name cannot be kept "
         "exactly; /home/a/.config is used instead"},
        {"no $HOME", UserFolder::Data, nullptr, nullptr, "/home/b", "/home/b/.local/share", ""},
        {"a relative $HOME", UserFolder::Data, nullptr, "home", "/home/b", "/home/b/.local/share",
         ""},
        {"$HOME not UTF-8", UserFolder::Config, nullptr, "/home/\xff", "/home/b", "/home/b/.config",
         "HOME: \"/home/\\xFF\" is not valid UTF-8, and such a name cannot be kept exactly; "
         "/home/b/.config is used instead"},
        {"the root as home", UserFolder::Data, nullptr, "/", nullptr, "/.local/share", ""},
        {"no home at all", UserFolder::Data, "rel", nullptr, nullptr, "",
         "no home directory can be used for ~/.local/share"},
    };
    for (const Case& c : cases) {
        const UserDirectory chosen = ChooseUserDirectory(c.folder, c.xdg, c.home, c.account);
        EXPECT_EQ(chosen.path, c.path) << c.what;
        EXPECT_EQ(chosen.note, c.note) << c.what;
    }
}

}  // namespace
}  // namespace vardolin
