// SPDX-License-Identifier: MIT
// vardolin-headless: plays the game without a screen, from a script or by the demo player, with a
// clock made of passes, so a run depends only on its options and can be traced and checked.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "draw/game_files.h"
#include "draw/surface_view.h"
#include "draw/window_fonts.h"
#include "files/catalogue_reader.h"
#include "files/input_file.h"
#include "files/safe_text.h"
#include "files/script.h"
#include "game/game.h"
#include "game/unattended.h"
#include "game/whole_game.h"
#include "headless/headless_run.h"
#include "headless/recording.h"
#include "headless/run_pictures.h"
#include "headless/run_signals.h"
#include "options/help_text.h"
#include "options/option_reader.h"

#include <unistd.h>

namespace vardolin {
namespace {

// How often a long run looks at the wall clock to show its progress.
constexpr long long kPassesBetweenProgress = 1024;

struct Options {
    HeadlessOptions window;
    uint32_t seed = 1;
    long long games = 1;
    std::optional<QString> data;
    std::string script;  // the bytes as typed, which the file is opened by
    std::string record;
    std::string pictures;  // a folder for pictures of the run, empty for none
    long long pictureEvery = 4;
    bool autoplay = false;
    bool seedGiven = false;
    bool rateGiven = false;
    bool help = false;
    bool version = false;
};

std::string Usage() {
    const std::vector<HelpOption> options = {
        {"--seed N", "seed of the piece generator, 0 to 4294967295 (default 1)"},
        {"--rate N", "passes per second of the game clock, " + std::to_string(kMinPassRate) +
                         " to " + std::to_string(kMaxPassRate) + " (default " +
                         std::to_string(kDefaultPassRate) + ")"},
        {"--data DIR",
         "where Pieces.dat and the pictures are read (default: beside the program, else its "
         "installed data directory)"},
        {"--script FILE", "input events, one \"PASS EVENT\" per line"},
        {"--autoplay", "the demo player plays"},
        {"--record FILE", "write every event delivered as a script that replays the run"},
        {"--pictures DIR",
         "write the window's picture as numbered PNG files into DIR, every few passes and after "
         "every lock"},
        {"--picture-every N", "passes between two pictures, 1 to 1000000 (default 4)"},
        {"--games N", "games to play one after another (default 1)"},
        {"--passes N", "stop after N passes"},
        {"--trace", "print every pass, lock and game over as a line of JSON"},
        {"--check", "check the game's rules after every pass; exit 3 on the first breach"},
        {"--no-draw", "leave out the drawing (faster; --check then skips the picture)"},
        {"-h, --help", "show this help and exit"},
        {"-v, --version", "show the version, the copyright and the licence, and exit"},
    };
    return "Usage: vardolin-headless [OPTION]...\n" +
           FillText(
               "Play Vardolin without a screen; a run depends on nothing but its options and "
               "input.") +
           "\n" + OptionLines(options) + "\n" +
           FillText(
               "An option's value may follow it or be joined to it by \"=\" (--rate=300). A "
               "paused run with no pause left in its input stops; Ctrl-C, SIGTERM and SIGHUP "
               "end a run as its last pass would.") +
           "\n" +
           FillText(
               "Exit status: 0 done; 1 a game file cannot be used; 2 a bad option, a script "
               "that cannot be read, or a recording that cannot be opened; 3 a rule broken; "
               "4 a write to the trace or the recording failed.");
}

// Reads the options; an empty string when they can be used, else what is wrong.
std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
    OptionReader reader;
    for (const char* name : {"seed", "rate", "games", "passes", "data", "script", "record",
                             "pictures", "picture-every"})
        reader.AddValue(name);
    for (const char* name : {"autoplay", "trace", "check", "no-draw"}) reader.AddSwitch({name});
    reader.AddSwitch({"h", "help"});
    reader.AddSwitch({"v", "version"});
    if (!reader.Read(args)) return reader.Error();
    if (const auto n = reader.Number("seed", 0, 4294967295LL)) o.seed = uint32_t(*n);
    if (const auto n = reader.Number("rate", kMinPassRate, kMaxPassRate)) o.window.rate = int(*n);
    o.seedGiven = reader.Has("seed");
    o.rateGiven = reader.Has("rate");
    if (const auto n = reader.Number("games", 1, 1LL << 40)) o.games = *n;
    if (const auto n = reader.Number("passes", 1, 1LL << 60)) o.window.passes = *n;
    o.data = reader.ToolkitPath("data");
    o.script = reader.PathBytes("script").value_or("");
    o.pictures = reader.PathBytes("pictures").value_or("");
    if (const auto n = reader.Number("picture-every", 1, 1000000)) o.pictureEvery = *n;
    o.record = reader.PathBytes("record").value_or("");
    o.autoplay = reader.Has("autoplay");
    o.window.trace = reader.Has("trace");
    o.window.check = reader.Has("check");
    o.window.draw = !reader.Has("no-draw");
    o.help = reader.Has("help");
    o.version = reader.Has("version");
    return reader.Error();
}

// A long run on a terminal shows how far it has come on one line of standard error that is
// written over: games done, passes per second and the time left. Anywhere else (a file, a pipe)
// it shows nothing, so that standard error holds the summary line alone.
class Progress {
  public:
    Progress(const Options& o, const HeadlessRun& run)
        : options_(o), run_(run), onTerminal_(isatty(STDERR_FILENO) == 1) {
        wall_.start();
    }

    void Show(long long gamesDone) {
        if (!onTerminal_ || (shown_ && sinceShown_.elapsed() < kEveryMs)) return;
        const double seconds = std::max(wall_.nsecsElapsed() / 1e9, 1e-9);
        // The run ends at its game count or its pass limit, whichever comes first.
        double done = double(gamesDone) / double(options_.games);
        if (options_.window.passes)
            done = std::max(done, double(run_.Passes()) / double(options_.window.passes));
        std::string left;
        if (done > 0) {
            const long long secondsLeft = std::llround(seconds * (1 - done) / done);
            char text[64];
            std::snprintf(text, sizeof text, ", %lld:%02lld left", secondsLeft / 60,
                          secondsLeft % 60);
            left = text;
        }
        std::fprintf(stderr, "\rgames %lld of %lld, %.0f passes/s%s\033[K", gamesDone,
                     options_.games, double(run_.Passes()) / seconds, left.c_str());
        std::fflush(stderr);
        shown_ = true;
        sinceShown_.start();
    }

    // Takes the progress line away before the summary is written.
    void Clear() {
        if (shown_) std::fputs("\r\033[K", stderr);
    }

  private:
    static constexpr int kEveryMs = 250;
    const Options& options_;
    const HeadlessRun& run_;
    const bool onTerminal_;
    bool shown_ = false;
    QElapsedTimer wall_;
    QElapsedTimer sinceShown_;
};

struct Summary {
    long long games = 0;
    long long best = 0;
    double total = 0;
};

// Set by an interrupt, a hang-up or a kill: the run ends as after its last pass, recording
// included.
std::atomic<bool> stopAsked = false;

// A recording's header says how its game started: its seed, pace and length stand in for the
// options, and an option that says otherwise is refused rather than silently overruled.
std::string TakeHeader(const RecordingHeader& header, Options& o) {
    if (o.seedGiven && o.seed != *header.seed)
        return "--seed " + std::to_string(o.seed) + ": the recording's seed is " +
               std::to_string(*header.seed);
    if (o.rateGiven && o.window.rate != header.rate)
        return "--rate " + std::to_string(o.window.rate) + ": the recording's rate is " +
               std::to_string(header.rate);
    o.seed = *header.seed;
    o.window.rate = header.rate;
    if (header.passes && o.window.passes == 0) o.window.passes = *header.passes;
    return "";
}

int Run(Options o, const QString& dataDir) {
    std::vector<ScriptEvent> script;
    std::optional<RecordingHeader> header;
    if (!o.script.empty()) {
        std::string fault;
        std::optional<Recording> read = ReadRecordingFile(o.script, &fault);
        if (read && read->header) fault = TakeHeader(*read->header, o);
        if (!read || !fault.empty()) {
            std::fprintf(stderr, "vardolin-headless: %s\n", fault.c_str());
            return 2;
        }
        script = std::move(read->events);
        header = read->header;
    }
    GameState start;
    SurfaceView pictures;
    QImage background;
    QString error;
    if (!LoadGameFiles(dataDir, start.Shapes, pictures.Pictures(), background, &error)) {
        std::fprintf(stderr, "vardolin-headless: %s\n", qPrintable(error));
        return 1;
    }
    // A recording plays only against the catalogue its game was played with.
    const std::string catalogue =
        CatalogueChecksumIn(QFile::encodeName(dataDir).toStdString()).value_or("");
    if (header && header->catalogue != catalogue) {
        std::fprintf(stderr,
                     "vardolin-headless: %s: recorded with another catalogue of pieces (%s) than "
                     "%s/Pieces.dat (%s)\n",
                     SafeText(o.script, o.script.size()).c_str(), header->catalogue.c_str(),
                     qPrintable(dataDir), catalogue.c_str());
        return 1;
    }
    start.Random.seed(o.seed);
    DrawGrid(pictures.Pictures().Picture1);
    // Only a run that has started may touch the recording, and only once it ends.
    RecordingOutput record(o.record);
    if (std::string fault; !record.Open(&fault)) {
        std::fprintf(stderr, "vardolin-headless: %s: %s\n", SafeText(o.record).c_str(),
                     fault.c_str());
        return 2;
    }

    BlankView blank;
    GameView& view = o.window.draw ? static_cast<GameView&>(pictures) : blank;
    HeadlessRun run(o.window, std::move(script), stdout,
                    o.window.draw ? &pictures.Pictures() : nullptr);
    LabelledControls controls;
    Game game(
        std::move(start), [&run] { return run.Clock(); }, controls, view, o.window.rate);
    run.Attach(game);
    // Pictures of the run for a video: the window's client area as it would look.
    std::optional<RunPictures> pictureFiles;
    if (!o.pictures.empty()) {
        const QString folder = QFile::decodeName(QByteArray::fromStdString(o.pictures));
        QDir().mkpath(folder);
        pictureFiles.emplace(folder, background, pictures.Pictures(), controls);
        run.PicturesEvery(o.pictureEvery, [&pictureFiles](std::string* fault) {
            return pictureFiles->Write(fault);
        });
    }
    if (std::FILE* file = record.File()) {
        // The recording opens with what a replay needs to start where this run did.
        RecordingHeader opening;
        opening.seed = o.seed;
        opening.rate = o.window.rate;
        opening.catalogue = catalogue;
        std::fputs(HeaderText(opening).c_str(), file);
    }
    run.RecordTo(record.File());
    run.StopWhen(&stopAsked);
    game.Watch(&run);
    DemoPlayer demo;
    if (o.autoplay) game.SetAutoplay(DemoAutoplay(demo));

    QElapsedTimer wall;
    wall.start();
    Summary sum;
    Progress progress(o, run);
    run.EveryPasses(kPassesBetweenProgress, [&] { progress.Show(sum.games); });
    long long pieces = 0, rows = 0;
    for (long long played = 0; played < o.games && !run.Closing(); ++played) {
        PlayWholeGame(game, run);
        pieces += game.Counts().pieces;
        rows += game.Counts().rows;
        if (game.State().Playing) break;  // the run ended inside the game
        ++sum.games;
        sum.best = std::max<long long>(sum.best, game.State().Score);
        sum.total += game.State().Score;
        progress.Show(sum.games);
    }
    progress.Clear();
    const double seconds = std::max(wall.nsecsElapsed() / 1e9, 1e-9);
    const long long passes = run.Passes();
    std::fprintf(stderr,
                 "games %lld, pieces %lld, rows %lld, best score %lld, mean score %.1f, "
                 "passes %lld, %.0f passes/s\n",
                 sum.games, pieces, rows, sum.best, sum.games ? sum.total / double(sum.games) : 0.0,
                 passes, double(passes) / seconds);
    if (run.Stalled())
        std::fprintf(stderr, "vardolin-headless: paused with no input left to go on: stopped\n");
    std::string unwritten = run.WriteFault();
    if (unwritten.empty() && std::fflush(stdout) != 0) unwritten = "the trace";
    if (unwritten.empty() && !record.Commit()) unwritten = "the recording";
    if (!unwritten.empty()) {
        const std::string where = unwritten == "the trace"      ? "standard output"
                                  : unwritten == "the pictures" ? SafeText(run.PictureFault())
                                                                : SafeText(o.record);
        std::fprintf(stderr, "vardolin-headless: %s could not be written (%s)\n", unwritten.c_str(),
                     where.c_str());
        return 4;
    }
    if (!run.Breach().empty()) {
        std::fprintf(stderr, "vardolin-headless: check failed at %s\n", run.Breach().c_str());
        return 3;
    }
    return 0;
}

}  // namespace
}  // namespace vardolin

int main(int argc, char* argv[]) {
    // Before anything opens a file that could take the number of a closed stream.
    vardolin::HoldClosedStandardStreams();
    // From the start, so that no signal can leave a temporary recording behind.
    vardolin::StopOnSignals(&vardolin::stopAsked);
    // Pictures need the toolkit's fonts, which need a graphical application: one that draws
    // offscreen, since a run without a screen has none.
    bool drawsPictures = false;
    for (int i = 1; i < argc; ++i)
        drawsPictures = drawsPictures || std::strncmp(argv[i], "--pictures", 10) == 0;
    if (drawsPictures && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (drawsPictures) {
        app = std::make_unique<QGuiApplication>(argc, argv);
        // The window's faces where its fonts are missing, as the window asks for them.
        vardolin::SubstituteWindowFonts();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    vardolin::Options options;
    const std::string error = vardolin::ParseOptions({argv, argv + argc}, options);
    if (!error.empty()) {
        std::fprintf(stderr, "vardolin-headless: %s\n%s", error.c_str(),
                     vardolin::TryHelp("vardolin-headless").c_str());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(
            (options.help ? vardolin::Usage() : vardolin::VersionText("vardolin-headless")).c_str(),
            stdout);
        return 0;
    }
    QString fault;
    const std::optional<QString> dataDir = vardolin::FindGameFiles(options.data, &fault);
    if (!dataDir) {
        std::fprintf(stderr, "vardolin-headless: %s\n", qPrintable(fault));
        return 1;
    }
    return vardolin::Run(options, *dataDir);
}
