// SPDX-License-Identifier: MIT
// Measures the demo player: one whole game per seed at 240 passes per second on a virtual clock,
// then the mean pieces and rows cleared per game and how long the measuring took.
//
// Usage: vardolin_demo_eval [first seed] [last seed] [pass limit per game] [threads]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "demo/demo_game.h"
#include "files/catalogue_reader.h"

namespace vardolin {
namespace {

// Defaults are seeds 1 to 100 and two million passes per game; hardware_concurrency may return 0
// when it cannot tell, so the max keeps at least one thread.
struct Settings {
    int firstSeed = 1;
    int lastSeed = 100;
    int maxPasses = 2'000'000;
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};

Settings ReadSettings(int argc, char** argv) {
    Settings s;
    int* fields[] = {&s.firstSeed, &s.lastSeed, &s.maxPasses, &s.threads};
    // Arguments fill the fields in order (first seed, last seed, pass limit, threads), anything
    // past the fourth is ignored, and std::atoi reads text that is not a number as 0.
    for (int i = 1; i < argc && i <= 4; ++i) *fields[i - 1] = std::atoi(argv[i]);
    return s;
}

// Each game gets its own copy of the shape table and a generator seeded from the seed, so no state
// is shared between games.
DemoGameResult PlaySeed(const ShapeTable& shapes, int seed, int maxPasses) {
    GameState g;
    g.Shapes = shapes;
    g.Random.seed(uint32_t(seed));
    return PlayDemoGame(std::move(g), maxPasses);
}

int Run(int argc, char** argv) {
    const Settings s = ReadSettings(argc, argv);
    ShapeTable shapes{};
    LoadShapes(shapes, VARDOLIN_DATA_DIR);
    // Seeds 1 to 100 give 100 games; a last seed below the first gives zero or fewer, which the
    // max below turns into an empty results vector.
    const int games = s.lastSeed - s.firstSeed + 1;
    std::vector<DemoGameResult> results(std::max(games, 0));
    std::atomic<int> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < s.threads; ++t)
        workers.emplace_back([&] {
            // next++ is atomic, so each index goes to one worker only, and each worker writes only
            // its own slot; a worker stops at the first index past the last game.
            for (int i = next++; i < games; i = next++)
                results[i] = PlaySeed(shapes, s.firstSeed + i, s.maxPasses);
        });
    // Every worker is joined before the clock stops and before any result is read.
    for (std::thread& worker : workers) worker.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    double pieces = 0, rows = 0, passes = 0;
    // fewest starts from the first game's count, not 0, so the minimum can be above zero.
    int unfinished = 0, fewest = games > 0 ? results[0].pieces : 0, most = 0;
    for (int i = 0; i < games; ++i) {
        const DemoGameResult& r = results[i];
        std::printf("seed %4d: %6d pieces %6d rows  level %3d  %8d passes%s\n", s.firstSeed + i,
                    r.pieces, r.rows, r.level, r.passes, r.over ? "" : "  (pass limit)");
        pieces += r.pieces;
        rows += r.rows;
        passes += r.passes;
        // A game with over still false was stopped by the pass limit.
        unfinished += !r.over;
        fewest = std::min(fewest, r.pieces);
        most = std::max(most, r.pieces);
    }
    // With no games the per-seed loop printed nothing, and returning here also keeps the means
    // below from dividing by zero.
    if (games <= 0) return 1;
    std::printf("\n%d games (seeds %d..%d), pass limit %d\n", games, s.firstSeed, s.lastSeed,
                s.maxPasses);
    std::printf("mean pieces per game %.1f (fewest %d, most %d)\n", pieces / games, fewest, most);
    std::printf("mean rows cleared per game %.1f\n", rows / games);
    std::printf("mean passes per game %.0f; games stopped by the pass limit: %d\n", passes / games,
                unfinished);
    std::printf("measured in %.1f s on %d threads\n", seconds, s.threads);
    return 0;
}

}  // namespace
}  // namespace vardolin

int main(int argc, char** argv) {
    return vardolin::Run(argc, argv);
}
