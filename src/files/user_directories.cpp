// SPDX-License-Identifier: MIT
// Where the player's own files are kept between runs, by the XDG base directory rules.
#include "files/user_directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "files/safe_text.h"

namespace vardolin {

namespace {

// Pairs a folder's environment variable with its fallback path under the home directory.
struct FolderNames {
    const char* variable;  // "XDG_DATA_HOME"
    const char* inHome;    // ".local/share"
};

FolderNames NamesOf(UserFolder folder) {
    // Any folder other than Data gets the configuration names.
    return folder == UserFolder::Data ? FolderNames{"XDG_DATA_HOME", ".local/share"}
                                      : FolderNames{"XDG_CONFIG_HOME", ".config"};
}

bool Absolute(const char* path) {
    // A null pointer (an unset variable) counts as not absolute.
    return path && path[0] == '/';
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string NotKept(const char* variable, const std::string& value) {
    // The value is escaped but not shortened, since maxChars is its full size.
    return std::string(variable) + ": \"" + SafeText(value, value.size()) +
           "\" is not valid UTF-8, and such a name cannot be kept exactly";
}

// The home directory: $HOME when it is an absolute path of valid UTF-8, else the account's own.
std::string HomeDirectory(const char* home, const char* accountHome, std::string* note) {
    if (Absolute(home) && IsUtf8(home)) return WithoutTrailingSlashes(home);
    // A relative $HOME is dropped without a word, a non-UTF-8 one with a note; either way the
    // account's home is tried next.
    if (Absolute(home)) *note = NotKept("HOME", home);
    if (Absolute(accountHome) && IsUtf8(accountHome)) return WithoutTrailingSlashes(accountHome);
    return {};
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A fixed 16384-byte buffer; any failure, a missing entry or a null pw_dir all give an empty
    // string, which means no account home.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

UserDirectory ChooseUserDirectory(UserFolder folder, const char* xdgValue, const char* home,
                                  const char* accountHome) {
    const FolderNames names = NamesOf(folder);
    // A usable XDG value wins at once with no note, whatever $HOME holds.
    if (Absolute(xdgValue) && IsUtf8(xdgValue)) return {WithoutTrailingSlashes(xdgValue), {}};
    UserDirectory chosen;
    std::string homeNote;
    const std::string homeDirectory = HomeDirectory(home, accountHome, &homeNote);
    if (!homeDirectory.empty())
        chosen.path = (homeDirectory == "/" ? "" : homeDirectory) + "/" + names.inHome;
    std::vector<std::string> notes;
    // Only an absolute value that is not UTF-8 earns a note; a relative one is ignored silently.
    if (Absolute(xdgValue)) notes.push_back(NotKept(names.variable, xdgValue));
    if (!homeNote.empty()) notes.push_back(homeNote);
    if (chosen.path.empty())
        notes.push_back(std::string("no home directory can be used for ~/") + names.inHome);
    else if (!notes.empty())
        notes.push_back(chosen.path + " is used instead");
    // Notes are joined with "; ", e.g. "XDG_CONFIG_HOME: ... cannot be kept exactly;
    // /home/a/.config is used instead".
    for (const std::string& note : notes) chosen.note += (chosen.note.empty() ? "" : "; ") + note;
    return chosen;
}

UserDirectory FindUserDirectory(UserFolder folder) {
    // The account is looked up on every call, even when the XDG value will be used; an empty
    // result is passed on as nullptr.
    const std::string account = AccountHome();
    return ChooseUserDirectory(folder, std::getenv(NamesOf(folder).variable), std::getenv("HOME"),
                               account.empty() ? nullptr : account.c_str());
}

}  // namespace vardolin
