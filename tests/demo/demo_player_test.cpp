// SPDX-License-Identifier: MIT
// The demo player: the keys it uses and their pace, the places it reaches, the places it
// chooses, and whole games on a window without a screen.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "demo/demo_game.h"
#include "demo/demo_player.h"
#include "files/catalogue_reader.h"
#include "game/game.h"
#include "game/key_repeat.h"
#include "game/player_input.h"
#include "rules/contact_maps.h"
#include "support/fake_window.h"

namespace vardolin {
namespace {

using testing::FakeWindow;

}  // namespace

void PrintTo(const DemoTarget& t, std::ostream* os) {
    *os << "shape " << t.shape << " in column " << t.column;
}

namespace {

constexpr int kPassRate = 240;
constexpr int kBaseShapes[] = {1, 2, 4, 6, 8, 12, 16};

class DemoPlayerTest : public ::testing::Test {
  protected:
    DemoPlayerTest() { LoadShapes(g.Shapes, VARDOLIN_DATA_DIR); }

    // A game whose first piece is of the given kind, at its start.
    void StartWith(int baseShape) {
        StartGame(g, w, w);
        g.CurShape = baseShape;
        g.PieceX = float(g.Shapes[baseShape].SpawnX);
        BuildContactMaps(g, baseShape);
    }

    // Runs passes with the player at the keys until a piece has settled; the clock reads
    // 1 + (p - 1) / 240 s during pass p.
    PassResult PlayPiece(DemoPlayer& player, int maxPasses = 20000) {
        Game game(
            g, [this] { return now; }, w, w);
        game.SetAutoplay(DemoAutoplay(player));
        PassResult result = PassResult::Falling;
        for (int i = 0; i < maxPasses && result == PassResult::Falling; ++i) {
            now = 1.0 + double(pass++) / kPassRate;
            game.Pump();
            result = game.Pass();
        }
        g = game.State();
        return result;
    }

    // Lays settled cells into the well: one string per row, from the given row down, '#' solid.
    void Lay(int firstRow, const std::vector<std::string>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            for (int c = 1; c <= kWellColumns; ++c)
                g.Board(c, firstRow + int(i)) = rows[i][c - 1] == '#' ? kSolid : kFree;
        BuildContactMaps(g, g.CurShape);
    }

    int SolidCells() const {
        int n = 0;
        for (int c = 1; c <= kWellColumns; ++c)
            for (int r = 1; r <= kWellRows; ++r) n += g.Board(c, r) == kSolid;
        return n;
    }

    // True when the shape lies in the well with its left edge in column and its bottom on the
    // given row.
    bool LiesAt(int shape, int column, int bottomRow) const {
        const PieceShape& s = g.Shapes[shape];
        const int top = bottomRow - s.Height / kCellSize + 1;
        for (int i = 1; i <= s.CellCount; ++i)
            if (g.Board(column + s.CellCol[i], top + s.CellRow[i]) != kSolid) return false;
        return true;
    }

    // Every orientation of a kind.
    std::vector<int> Orientations(int baseShape) const {
        std::vector<int> out{baseShape};
        for (int s = g.Shapes[baseShape].RotateTo; s != baseShape; s = g.Shapes[s].RotateTo)
            out.push_back(s);
        return out;
    }

    int LastColumn(int shape) const { return kWellColumns + 1 - g.Shapes[shape].Width / kCellSize; }

    GameState g;
    FakeWindow w;
    double now = 1.0;
    int pass = 0;
};

TEST_F(DemoPlayerTest, ReachesEveryOrientationAndColumnOfEveryKind) {
    // On an empty well, at the first level's fall and at a fall five times as fast.
    for (const float fallSpeed : {Store(0.2), Store(1.0)}) {
        for (const int base : kBaseShapes) {
            for (const int shape : Orientations(base)) {
                for (int column = 1; column <= LastColumn(shape); ++column) {
                    StartWith(base);
                    g.FallSpeed = fallSpeed;
                    DemoPlayer player;
                    player.Aim({shape, column});
                    ASSERT_EQ(PlayPiece(player), PassResult::Locked);
                    EXPECT_TRUE(LiesAt(shape, column, kWellRows))
                        << "shape " << shape << " column " << column << " fall " << fallSpeed;
                    EXPECT_EQ(SolidCells(), g.Shapes[shape].CellCount);
                }
            }
        }
    }
}

TEST_F(DemoPlayerTest, LandsInAPitAsWideAsThePiece) {
    // A pit leaves no room for a piece that ends off its column line: the glide must end on it.
    struct Case {
        int base;
        int shape;  // the upright long piece, or the square
        int column;
        int width;
    };
    const Case cases[] = {{2, 3, 1, 1},  {2, 3, 2, 1}, {2, 3, 6, 1},
                          {2, 3, 10, 1}, {1, 1, 3, 2}, {1, 1, 9, 2}};
    for (const Case& c : cases) {
        StartWith(c.base);
        std::string floor(kWellColumns, '#');
        floor.replace(c.column - 1, c.width, c.width, '.');
        Lay(kWellRows - 1, {floor, floor});
        DemoPlayer player;
        player.Aim({c.shape, c.column});
        ASSERT_EQ(PlayPiece(player), PassResult::Locked);
        // Both rows are full and gone; what is left of the piece stands where the pit was.
        EXPECT_EQ(SolidCells(), g.Shapes[c.shape].CellCount - 2 * c.width) << c.column;
        for (int col = 1; col <= kWellColumns; ++col) {
            const bool inPit = col >= c.column && col < c.column + c.width;
            for (int row = 1; row <= kWellRows && !inPit; ++row)
                EXPECT_EQ(g.Board(col, row), kFree) << col << "," << row;
        }
    }
}

TEST_F(DemoPlayerTest, ChoosesPlacesThatClearRows) {
    struct Case {
        int base;
        std::vector<std::string> rows;  // the bottom rows of the well
        DemoTarget expected;
    };
    const Case cases[] = {
        {2, {"#########.", "#########.", "#########.", "#########."}, {3, 10}},
        {2, {".#########", ".#########", ".#########", ".#########"}, {3, 1}},
        {1, {"####..####", "####..####"}, {1, 5}},
        {1, {"##..######", "##..######"}, {1, 3}},
        {2, {"###....###"}, {2, 4}},
    };
    for (const Case& c : cases) {
        StartWith(c.base);
        g.NextShape = 1;
        Lay(kWellRows + 1 - int(c.rows.size()), c.rows);
        const std::optional<DemoTarget> chosen = ChoosePlacement(g);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, c.expected) << c.rows.front();
    }
}

TEST_F(DemoPlayerTest, FindsNoPlaceWhenThePieceFitsNowhere) {
    StartWith(1);
    Lay(1, std::vector<std::string>(kWellRows, "#########."));
    EXPECT_FALSE(ChoosePlacement(g).has_value());
}

TEST_F(DemoPlayerTest, UsesOnlyTheArrowsAtTheKeyboardsPace) {
    g.Random.seed(7);
    std::vector<std::pair<int, DemoKey>> log;
    const DemoGameResult result = PlayDemoGame(g, 300000, [&log](int at, const DemoKey& key) {
        log.push_back({at, key});
    });
    ASSERT_GT(result.pieces, 50);

    std::map<int, int> presses;
    int down = 0;  // the key held down now
    int lastPress = -kRepeatEveryPasses;
    for (const auto& [at, key] : log) {
        ASSERT_TRUE(key.code >= kKeyLeft && key.code <= kKeyDown) << "key " << key.code;
        if (key.press) {
            // A press comes at least one repeat interval after the last, and either repeats the
            // key held down or comes with no key down.
            EXPECT_GE(at - lastPress, kRepeatEveryPasses) << "pass " << at;
            EXPECT_TRUE(down == 0 || down == key.code) << "pass " << at;
            lastPress = at;
            down = key.code;
            ++presses[key.code];
        } else {
            EXPECT_EQ(key.code, down) << "pass " << at << ": a release of a key not down";
            down = 0;
        }
    }
    for (const int code : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown})
        EXPECT_GT(presses[code], 0) << "key " << code << " never used";
}

TEST_F(DemoPlayerTest, LetsGoOfTheKeyHeldWhenTheGameEnds) {
    StartWith(2);
    Game game(
        g, [this] { return now; }, w, w);
    DemoPlayer player;
    std::vector<DemoKey> keys;
    int down = 0;
    for (int i = 0; i < 400 && down == 0; ++i) {
        keys.clear();
        player.Act(game.State(), keys);
        for (const DemoKey& k : keys) {
            game.Handle(k.press ? Input::Press(k.code) : Input::Release());
            down = k.press ? k.code : 0;
        }
        game.Pass();
    }
    ASSERT_NE(down, 0) << "the player held no key";
    game.End();
    keys.clear();
    player.Act(game.State(), keys);
    EXPECT_EQ(keys, (std::vector<DemoKey>{{false, down}}));
    keys.clear();
    player.Act(game.State(), keys);
    EXPECT_TRUE(keys.empty()) << "nothing more once the game is over";
}

TEST_F(DemoPlayerTest, WholeGamesClearRowsAndLastHundredsOfPieces) {
    // Seeds 1..100 give some 980 pieces and 380 rows a game, never fewer than 800 pieces, 300
    // rows or level 16; these bounds keep a wide margin below that.
    for (const int seed : {1, 2, 3}) {
        GameState game;
        game.Shapes = g.Shapes;
        game.Random.seed(seed);
        FakeWindow window;
        const DemoGameResult result = PlayDemoGame(game, 2'000'000, {}, &window);
        EXPECT_TRUE(result.over) << "seed " << seed;
        EXPECT_GE(result.pieces, 400) << "seed " << seed;
        EXPECT_GE(result.rows, 150) << "seed " << seed;
        EXPECT_GE(result.level, 8) << "seed " << seed;
        EXPECT_EQ(window.locks, result.pieces) << "seed " << seed;
    }
}

TEST_F(DemoPlayerTest, TheSameSeedPlaysTheSameGame) {
    // The player keeps no clock and throws no dice of its own.
    std::vector<DemoGameResult> results;
    std::vector<BoardGrid> boards;
    for (int round = 0; round < 2; ++round) {
        GameState game;
        game.Shapes = g.Shapes;
        game.Random.seed(11);
        results.push_back(PlayDemoGame(game, 100000));
        boards.push_back(results.back().board);
    }
    EXPECT_GT(results[0].pieces, 100);
    EXPECT_EQ(results[0].pieces, results[1].pieces);
    EXPECT_EQ(results[0].rows, results[1].rows);
    EXPECT_EQ(results[0].passes, results[1].passes);
    EXPECT_EQ(boards[0], boards[1]);
}

}  // namespace
}  // namespace vardolin
