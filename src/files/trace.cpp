// SPDX-License-Identifier: MIT
// One JSON object per line describing a pass, a lock or the end of a game, so that two runs can
// be compared value for value.
#include "files/trace.h"

#include <cstdio>

namespace vardolin {

namespace {

// Nine significant digits bring every float back exactly, seventeen every double.
std::string Real(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

std::string Real(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string Flag(bool v) {
    return v ? "1" : "0";
}

std::string BoardRows(const GameState& g) {
    std::string rows = "[";
    for (int r = 1; r <= kWellRows; ++r) {
        rows += r > 1 ? ",\"" : "\"";
        for (int c = 1; c <= kWellColumns; ++c) rows += g.Board(c, r) == kSolid ? '#' : '.';
        rows += '"';
    }
    return rows + "]";
}

}  // namespace

std::string PassTrace(long long pass, const GameState& g) {
    return "{\"pass\":" + std::to_string(pass) + ",\"shape\":" + std::to_string(g.CurShape) +
           ",\"x\":" + Real(g.PieceX) + ",\"y\":" + Real(g.PieceY) + ",\"vx\":" + Real(g.SpeedX) +
           ",\"vy\":" + Real(g.SpeedY) + ",\"down\":" + Flag(g.BlockedDown) +
           ",\"left\":" + Flag(g.BlockedLeft) + ",\"right\":" + Flag(g.BlockedRight) +
           ",\"rest\":" + Real(g.RestSince) + ",\"landed\":" + Flag(g.Landed) + "}";
}

std::string LockTrace(long long pass, const GameState& g) {
    return "{\"lock\":" + std::to_string(pass) + ",\"score\":" + std::to_string(g.Score) +
           ",\"level\":" + std::to_string(g.Level) + ",\"fall\":" + Real(g.FallSpeed) +
           ",\"cur\":" + std::to_string(g.CurShape) + ",\"next\":" + std::to_string(g.NextShape) +
           ",\"board\":" + BoardRows(g) + "}";
}

std::string GameOverTrace(long long pass, const GameState& g) {
    return "{\"over\":" + std::to_string(pass) + ",\"score\":" + std::to_string(g.Score) +
           ",\"level\":" + std::to_string(g.Level) + "}";
}

}  // namespace vardolin
