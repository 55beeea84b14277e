// SPDX-License-Identifier: MIT
// The game's command line: the pass rate, the seed, the demo, the data directory, help and
// version, beside the toolkit's own options.
#include "app/command_line.h"

#include "game/pass_pacer.h"
#include "options/help_text.h"
#include "options/option_reader.h"

namespace vardolin {

// Only a recording with a header changes the rate; without one, options keep the rate from --rate
// or its default.
void WatchAtItsPace(const Recording& recording, WindowOptions& options) {
    if (recording.header) options.passRate = recording.header->rate;
}

// Every option is declared before Read; values are taken only when Read succeeds, but the error is
// copied either way, so a caller tells failure by a non-empty error.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    OptionReader reader;
    reader.AddValue("rate");
    reader.AddValue("seed");
    reader.AddValue("data");
    reader.AddValue("repeat-delay");
    reader.AddValue("repeat-every");
    reader.AddValue("record");
    reader.AddValue("replay");
    reader.AddSwitch({"demo"});
#ifdef VARDOLIN_SOUND
    // Only a build with sound knows --mute.
    reader.AddSwitch({"mute"});
#endif
    // Both spellings name one switch, and the reads below ask for it by its long name.
    reader.AddSwitch({"h", "help"});
    reader.AddSwitch({"v", "version"});
    // The toolkit's own options are accepted here and left for QApplication.
    reader.AddToolkitOptions();
    CommandLine line;
    if (reader.Read(args)) {
        // Each bounded value is taken only when Number returns one; otherwise the field keeps the
        // default that WindowOptions gives it.
        if (const auto rate = reader.Number("rate", kMinPassRate, kMaxPassRate))
            line.window.passRate = int(*rate);
        // 4294967295 is the largest uint32_t, so the cast keeps every accepted seed whole.
        if (const auto seed = reader.Number("seed", 0, 4294967295LL))
            line.window.seed = uint32_t(*seed);
        if (const auto delay = reader.Number("repeat-delay", 1, kMaxRepeatPasses))
            line.window.repeatDelay = int(*delay);
        if (const auto every = reader.Number("repeat-every", 1, kMaxRepeatPasses))
            line.window.repeatEvery = int(*every);
        line.data = reader.ToolkitPath("data");
        line.window.record = reader.ToolkitPath("record");
        line.demo = reader.Has("demo");
        // The replay path stays as the bytes typed, and main reads the recording from it before
        // the window opens.
        line.replay = reader.PathBytes("replay");
#ifdef VARDOLIN_SOUND
        line.window.mute = reader.Has("mute");
#endif
        line.help = reader.Has("help");
        line.version = reader.Has("version");
    }
    // Read whether or not Read succeeded, so a bad option reaches main, which exits with status 2.
    line.error = reader.Error();
    return line;
}

std::string Usage() {
    // The bounds and defaults in the help come from the same constants ParseCommandLine checks
    // against, so the text follows any change to them.
    const std::string maxRepeat = std::to_string(kMaxRepeatPasses);
    std::vector<HelpOption> options = {
        {"--rate N", "passes of the game per second, " + std::to_string(kMinPassRate) + " to " +
                         std::to_string(kMaxPassRate) + " (default " +
                         std::to_string(kDefaultPassRate) + ")"},
        {"--seed N", "start the pieces from this seed, 0 to 4294967295, instead of the clock"},
        {"--demo", "let the computer play, game after game, until the window closes"},
        {"--data DIR",
         "read the game's files from DIR (default: beside the program, else its installed data "
         "directory)"},
        {"--record FILE",
         "write each game to FILE, when it ends or the window closes, as a script that "
         "vardolin-headless replays"},
        {"--replay FILE", "watch a recording (1, 2, 4: its pace; P: pause; Esc: stop)"},
        {"--repeat-delay N", "passes from the press of an arrow to its first repeat, 1 to " +
                                 maxRepeat + " (default " + std::to_string(kRepeatDelayPasses) +
                                 ")"},
        {"--repeat-every N", "passes between the repeats of a held arrow, 1 to " + maxRepeat +
                                 " (default " + std::to_string(kRepeatEveryPasses) + ")"},
    };
#ifdef VARDOLIN_SOUND
    // In a build with sound, the --mute line and the sentence about M are added; without sound,
    // muteKey adds nothing to the paragraph on keys.
    options.push_back({"--mute", "no sound this run, until M turns it on"});
    const std::string muteKey = " M turns the sound off and on.";
#else
    const std::string muteKey;
#endif
    // Help and version go last, after any --mute line.
    options.push_back({"-h, --help", "show this help and exit"});
    options.push_back(
        {"-v, --version", "show the version, the copyright and the licence, and exit"});
    // The text runs: the usage line, the description, the option lines, then paragraphs on option
    // values, keys and exit status; that last paragraph matches main, which returns 0, 1 or 2 in
    // those cases.
    return "Usage: vardolin [OPTION]... [TOOLKIT-OPTION]...\n" +
           FillText(
               "Play Vardolin, a falling-block puzzle game: the arrow keys steer the falling "
               "piece; Left and Right push it, Down speeds up its fall, Up turns it.") +
           "\n" + OptionLines(options) + "\n" +
           FillText(
               "An option's value may follow it or be joined to it by \"=\" (--rate=300). "
               "The toolkit's own options, such as -platform and -geometry, are passed on "
               "to it.") +
           "\n" +
           FillText("Keys: F2 starts a game; P or the Pause key pauses and goes on." + muteKey +
                    " Game > Settings changes the keys, the key repeat and the zoom, kept in "
                    "vardolin/settings.ini under $XDG_CONFIG_HOME (else ~/.config); the options "
                    "above win over it for one run.") +
           "\n" +
           FillText(
               "Exit status: 0 the window was closed, or help or the version shown; 1 a game "
               "file cannot be used, or no display is named; 2 a bad option, or a toolkit "
               "option that cannot be used.");
}

}  // namespace vardolin
