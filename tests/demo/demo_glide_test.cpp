// SPDX-License-Identifier: MIT
// The glide planner's foresight against the game itself: a move played through the keys and the
// game loop must leave the piece, pass by pass, exactly where the planner said it would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "demo/demo_glide.h"
#include "files/catalogue_reader.h"
#include "game/game.h"
#include "rules/contact_maps.h"
#include "support/fake_window.h"

namespace vardolin {
namespace {

using testing::FakeWindow;

class GlideForesight : public ::testing::Test {
  protected:
    GlideForesight() { LoadShapes(g.Shapes, VARDOLIN_DATA_DIR); }

    // A game whose falling piece has the given shape, at x near the top of an empty well.
    void StartAt(int shape, float x) {
        StartGame(g, w, w);
        g.CurShape = shape;
        g.PieceX = x;
        BuildContactMaps(g, shape);
    }

    float RightWallX() const { return float(kWellWidth - g.Shapes[g.CurShape].Width); }

    // What the planner foresees for the move from the piece's present state: x after each pass
    // until the piece rests.
    std::vector<float> ForeseenTrail(const demo::Move& move) const {
        std::vector<float> trail;
        demo::Foresee(demo::GlideOf(g), move, 0, 0, 0, &trail);
        return trail;
    }

    // Plays the move's key events into the game and runs its passes: x after each pass.
    std::vector<float> PlayedTrail(const demo::Move& move, size_t passes) {
        Game game(
            g, [] { return 1.0; }, w, w);
        std::vector<float> trail;
        std::array<DemoKey, 2> events;
        for (int t = 0; trail.size() < passes; ++t) {
            const int n = t <= demo::LastEvent(move) ? demo::MoveKeys(move, t, events) : 0;
            for (int i = 0; i < n; ++i)
                game.Handle(events[i].press ? Input::Press(events[i].code) : Input::Release());
            EXPECT_EQ(game.Pass(), PassResult::Falling);
            trail.push_back(game.State().PieceX);
        }
        g = game.State();
        return trail;
    }

    GameState g;
    FakeWindow w;
};

struct GlideCase {
    int shape;
    float x;
    demo::Move move;
};

// Held moves of different lengths in both directions, with and without braking taps, some taps
// enough to turn the piece back: the arrow steps along and against, the damping once the keys
// are up, and the smallest speed that is kept all shape the path.
TEST_F(GlideForesight, FollowsTheGameInOpenSpace) {
    const GlideCase cases[] = {
        {1, 96, {+1, 1, 0}},   {1, 120, {-1, 9, 0}}, {3, 24, {+1, 20, 2}},
        {2, 100, {-1, 33, 5}}, {1, 72, {+1, 12, 8}}, {3, 180, {-1, 7, 8}},
        {1, 10, {+1, 60, 0}},  {2, 40, {+1, 25, 1}}, {1, 130, {-1, 41, 3}},
    };
    for (const GlideCase& c : cases) {
        StartAt(c.shape, c.x);
        const std::vector<float> foreseen = ForeseenTrail(c.move);
        // The walls take no part here: the path stays clear of them.
        for (float x : foreseen) ASSERT_TRUE(x > 0 && x < RightWallX()) << c.x << " " << x;
        EXPECT_EQ(PlayedTrail(c.move, foreseen.size()), foreseen)
            << "shape " << c.shape << " from " << c.x << ", dir " << c.move.dir << " hold "
            << c.move.hold << " taps " << c.move.taps;
        EXPECT_EQ(g.SpeedX, 0) << "the piece still moves where the planner has it at rest";
    }
}

// At a wall the piece stops. Held against the right one, a tap of Left pushes it a pixel off the
// wall and on to the left; the left one lets it go with no push.
TEST_F(GlideForesight, FollowsTheGameAgainstTheWalls) {
    const GlideCase cases[] = {
        {1, 150, {+1, 70, 0}}, {1, 176, {+1, 48, 3}}, {3, 200, {+1, 40, 1}}, {2, 120, {+1, 50, 2}},
        {2, 136, {+1, 40, 8}}, {1, 10, {-1, 40, 0}},  {1, 20, {-1, 48, 3}},  {3, 6, {-1, 30, 8}},
    };
    for (const GlideCase& c : cases) {
        StartAt(c.shape, c.x);
        const std::vector<float> foreseen = ForeseenTrail(c.move);
        const float wall = c.move.dir > 0 ? RightWallX() : 0.0f;
        ASSERT_NE(std::find(foreseen.begin(), foreseen.end(), wall), foreseen.end())
            << "the case does not reach the wall: " << c.x;
        EXPECT_EQ(PlayedTrail(c.move, foreseen.size()), foreseen)
            << "shape " << c.shape << " from " << c.x << ", dir " << c.move.dir << " hold "
            << c.move.hold << " taps " << c.move.taps;
        EXPECT_EQ(g.SpeedX, 0);
    }
}

}  // namespace
}  // namespace vardolin
