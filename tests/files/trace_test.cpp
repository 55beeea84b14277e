// SPDX-License-Identifier: MIT
// The trace lines and the checked rules of a game in progress.
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/catalogue_reader.h"
#include "files/trace.h"
#include "rules/contact_maps.h"
#include "rules/invariants.h"

namespace vardolin {
namespace {

// This is a sound game to start from: the shipped shapes, a reset board and record 4 near the top
// of the well. Tests alter one thing from here.
GameState ShippedGame() {
    GameState g;
    LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
    ResetBoard(g);
    g.CurShape = 4;
    g.PieceX = 86;
    g.PieceY = 1;
    g.FallSpeed = Store(0.2);
    return g;
}

// The number after "key": in a trace line, read back as the type it was written from.
template <typename Real>
Real Field(const std::string& line, const std::string& key) {
    // The number starts right after the key, its two quotes and the colon, which is why 3 is added
    // to the key's size.
    const size_t at = line.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key;
    return Real(std::strtod(line.c_str() + at + key.size() + 3, nullptr));
}

// 100/3, a float nudged off 0.2 and 1 + 2/3 in double have no short decimal form, so the trace
// must print enough digits for each value to read back unchanged.
TEST(Trace, RealsComeBackExactly) {
    GameState g = ShippedGame();
    g.PieceX = Store(100.0 / 3.0);
    g.SpeedY = Store(0.2) * 1.0000001f;
    g.RestSince = 1.0 + 2.0 / 3.0;
    const std::string line = PassTrace(42, g);
    EXPECT_EQ(line.rfind("{\"pass\":42,\"shape\":4,", 0), 0u) << line;
    EXPECT_EQ(Field<float>(line, "x"), g.PieceX);
    EXPECT_EQ(Field<float>(line, "vy"), g.SpeedY);
    EXPECT_EQ(Field<double>(line, "rest"), g.RestSince);
    // At the starting position, the piece touches nothing below, left or right.
    EXPECT_NE(line.find("\"down\":0,\"left\":0,\"right\":0"), std::string::npos) << line;
}

TEST(Trace, LockShowsTheWellTopToBottom) {
    GameState g = ShippedGame();
    g.Board(1, 17) = kSolid;
    g.Board(10, 1) = kSolid;
    g.Score = 100;
    g.Level = 1;
    g.NextShape = 8;
    const std::string line = LockTrace(7, g);
    // The float nearest 0.2, written to nine significant digits, is 0.200000003.
    EXPECT_EQ(line.rfind("{\"lock\":7,\"score\":100,\"level\":1,\"fall\":0.200000003,\"cur\":4,"
                         "\"next\":8,\"board\":[\".........#\",",
                         0),
              0u)
        << line;
    // The board shows rows 1 to 17 and columns 1 to 10, without the walls or the floor. So
    // Board(10, 1) is the last character of the first string, and Board(1, 17) is the first
    // character of the last.
    EXPECT_NE(line.find(",\"#.........\"]}"), std::string::npos) << line;
    // A game-over line carries only the pass, the score and the level.
    EXPECT_EQ(GameOverTrace(9, g), "{\"over\":9,\"score\":100,\"level\":1}");
}

TEST(Invariants, FindTheFirstBrokenRule) {
    struct Case {
        const char* name;
        std::function<void(GameState&)> breakIt;
        const char* expected;  // part of the message; empty when nothing is broken
    };
    // Each case breaks at most one rule of the sound game, and only part of the message has to
    // appear.
    const Case cases[] = {
        {"a sound game", [](GameState&) {}, ""},
        {"odd cell value", [](GameState& g) { g.Board(3, 3) = 5; }, "cell (3, 3) holds 5"},
        {"open wall", [](GameState& g) { g.Board(0, 7) = kFree; }, "wall or floor cell (0, 7)"},
        {"open floor", [](GameState& g) { g.Board(4, 18) = kFree; }, "cell (4, 18)"},
        {"piece past the right wall", [](GameState& g) { g.PieceX = 170; }, "leaves the well"},
        {"piece below the floor", [](GameState& g) { g.PieceY = 361; }, "leaves the well"},
        {"too fast", [](GameState& g) { g.SpeedX = -12.5f; }, "beyond the limit"},
        {"fall too fast", [](GameState& g) { g.FallSpeed = 12.1f; }, "beyond the limit"},
    };
    for (const Case& c : cases) {
        // A fresh game per case, so the changes never add up.
        GameState g = ShippedGame();
        c.breakIt(g);
        const std::string broken = BrokenInvariant(g);
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(broken, "") << c.name;
        } else {
            EXPECT_NE(broken.find(c.expected), std::string::npos) << c.name << ": " << broken;
        }
    }
}

TEST(Invariants, SettlingOntoASolidCellIsCaught) {
    GameState g = ShippedGame();
    g.PieceX = 96;  // record 4 at columns 5..7, rows 16..17: cells (6,16) (7,16) (5,17) (6,17)
    g.PieceY = 360;
    const BoardGrid before = g.Board;
    // Settling is checked against the board as it was before the piece settled; a clear board
    // gives an empty string.
    EXPECT_EQ(BrokenSettling(g, before), "");
    BoardGrid taken = before;
    // (7, 16) is one of the piece's own cells, so making it solid beforehand must be reported with
    // exactly that cell.
    taken(7, 16) = kSolid;
    EXPECT_EQ(BrokenSettling(g, taken), "a piece settled onto the solid cell (7, 16)");
}

}  // namespace
}  // namespace vardolin
