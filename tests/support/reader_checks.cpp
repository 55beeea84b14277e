// SPDX-License-Identifier: MIT
// What the fuzzers and the corpus replay ask of the two readers of outside text: read or refuse
// cleanly, and never accept something the game cannot play with.
#include "support/reader_checks.h"

#include <sstream>

#include "files/catalogue_reader.h"

namespace vardolin::hardening {

namespace {

constexpr const char* kCatalogueName = "Pieces.dat";
constexpr const char* kScriptName = "fuzz.script";

bool Within(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

// A sprite is drawn from the sheet's drawing area, and the scratch region under its right-hand
// bottom corner holds the background behind the falling piece, so no sprite may reach into it.
bool SpriteInSheet(int64_t x, int64_t y, int64_t width, int64_t height) {
    const bool inSheet = x >= 0 && y >= 0 && x + width <= kSheetWidth && y + height <= kSheetHeight;
    const bool clearOfScratch = x + width <= kSaveAreaX || y + height <= kSaveAreaY;
    return inSheet && clearOfScratch;
}

// A list of offset pairs, entries 1..count, each of which must lie in the given box of offsets.
template <size_t N>
bool PairsWithin(int32_t count, const std::array<int32_t, N>& cols,
                 const std::array<int32_t, N>& rows, int colLow, int colHigh, int rowLow,
                 int rowHigh) {
    for (int k = 1; k <= count; ++k)
        if (!Within(cols[k], colLow, colHigh) || !Within(rows[k], rowLow, rowHigh)) return false;
    return true;
}

// The first broken limit of one record, or empty.
std::string RecordOutOfRange(const ShapeTable& shapes, const PieceShape& s) {
    if (!Within(s.BaseShape, 1, kShapeCount)) return "base shape outside the table";
    if (!Within(s.RotateTo, 1, kShapeCount)) return "rotation target outside the table";
    if (!Within(s.LeftCount, 0, kMaxContacts) || !Within(s.RightCount, 0, kMaxContacts) ||
        !Within(s.DownCount, 0, kMaxContacts))
        return "a contact count outside 0..9";
    if (!Within(s.CellCount, 1, kMaxCells)) return "a cell count outside 1..4";
    // The piece must fit between the walls and its background must fit the scratch region.
    if (s.Width <= 0 || s.Width % kCellSize != 0 || s.Width > kWellWidth ||
        s.Width > kSaveAreaWidth)
        return "a width the well or the scratch region cannot hold";
    if (s.Height <= 0 || s.Height % kCellSize != 0 || s.Height > kWellRows * kCellSize ||
        s.Height > kSaveAreaHeight)
        return "a height the well or the scratch region cannot hold";
    const int cols = s.Width / kCellSize;
    const int rows = s.Height / kCellSize;
    // Settling writes each cell into the well at the piece's position, so a cell outside the box
    // would land outside the well; contact cells lie one step beside the box at most.
    if (!PairsWithin(s.CellCount, s.CellCol, s.CellRow, 0, cols - 1, 0, rows - 1))
        return "an occupied cell outside the box";
    if (!PairsWithin(s.DownCount, s.DownCol, s.DownRow, 0, cols - 1, 1, rows))
        return "a bottom contact not just below the box";
    if (!PairsWithin(s.LeftCount, s.LeftCol, s.LeftRow, -1, cols - 2, 0, rows - 1))
        return "a left contact not just left of the shape";
    if (!PairsWithin(s.RightCount, s.RightCol, s.RightRow, 1, cols, 0, rows - 1))
        return "a right contact not just right of the shape";
    if (!SpriteInSheet(s.ImageX, s.ImageY, s.Width, s.Height))
        return "the image outside the sheet or in its scratch region";
    if (!SpriteInSheet(s.MaskX, s.MaskY, s.Width, s.Height))
        return "the mask outside the sheet or in its scratch region";
    // A new piece starts at its base record's SpawnX, and must start inside the well.
    const PieceShape& base = shapes[s.BaseShape];
    if (base.SpawnX < 0 || base.SpawnX + base.Width > kWellWidth)
        return "a new piece of this kind would start outside the well";
    return "";
}

}  // namespace

Verdict ReadCatalogueBytes(std::string_view bytes, ShapeTable& shapes) {
    std::istringstream in{std::string(bytes)};
    shapes = ShapeTable{};
    try {
        ReadShapes(in, shapes, kCatalogueName);
        CheckShapes(shapes, kCatalogueName);
    } catch (const CatalogueError&) {
        return Verdict::Refused;
    }
    return Verdict::Accepted;
}

std::string CatalogueOutOfRange(const ShapeTable& shapes) {
    if (shapes[0] != PieceShape{}) return "record 0 is not all zero";
    for (int i = 1; i <= kShapeCount; ++i) {
        const std::string fault = RecordOutOfRange(shapes, shapes[i]);
        if (!fault.empty()) return "record " + std::to_string(i) + ": " + fault;
    }
    return "";
}

Verdict ReadScriptBytes(std::string_view bytes, std::vector<ScriptEvent>& events) {
    std::istringstream in{std::string(bytes)};
    events.clear();
    try {
        events = ReadScript(in, kScriptName);
    } catch (const ScriptError&) {
        return Verdict::Refused;
    }
    return Verdict::Accepted;
}

std::string ScriptOutOfOrder(const std::vector<ScriptEvent>& events) {
    for (size_t i = 0; i < events.size(); ++i) {
        const ScriptEvent& e = events[i];
        const std::string where = "event " + std::to_string(i + 1) + ": ";
        if (e.pass < 1) return where + "before the first pass";
        if (i > 0 && e.pass < events[i - 1].pass) return where + "comes before an earlier pass";
        if (e.input.kind == InputKind::Press && !Within(e.input.code, 0, 65535))
            return where + "a key code outside 0..65535";
    }
    return "";
}

}  // namespace vardolin::hardening
