// SPDX-License-Identifier: MIT
// Small catalogues and a hand-driven clock shared by the model's tests.
#include "support/model_fixtures.h"

#include <fstream>
#include <sstream>

#include "files/catalogue_reader.h"
#include "rules/contact_maps.h"

namespace vardolin::testing {

// A single occupied cell with one contact in each direction. Contact lists use entries from 1, so
// entry 0 of each array is left as constructed.
PieceShape OneCellShape() {
    PieceShape s;
    s.Width = 24;
    s.Height = 24;
    s.BaseShape = 1;
    s.RotateTo = 1;
    s.LeftCount = 1;
    s.LeftCol[1] = -1;
    s.RightCount = 1;
    s.RightCol[1] = 1;
    s.DownCount = 1;
    s.DownRow[1] = 1;
    s.CellCount = 1;
    return s;
}

// Every record from 1 to kShapeCount gets the one-cell shape. The contact maps are built for shape
// 1, the current shape, only after ResetBoard, so they describe the empty well.
OneCellGame::OneCellGame() {
    for (int i = 1; i <= kShapeCount; ++i) g.Shapes[i] = OneCellShape();
    g.FallSpeed = Store(0.2);
    g.CurShape = 1;
    ResetBoard(g);
    BuildContactMaps(g, 1);
}

namespace {

// Writes the count, then one col, row pair for each entry from 1 to count. A count of 0 writes
// only ", 0", and entries past the count are never written.
template <size_t N>
void AppendPairs(std::ostringstream& out, int32_t count, const std::array<int32_t, N>& cols,
                 const std::array<int32_t, N>& rows) {
    out << ", " << count;
    for (int k = 1; k <= count; ++k) out << ", " << cols[k] << ", " << rows[k];
}

}  // namespace

// The eight scalar fields come first, then the left, right, down and cell groups, each as its
// count followed by its pairs.
std::string RecordText(const PieceShape& s) {
    std::ostringstream out;
    out << s.ImageX << ", " << s.ImageY << ", " << s.MaskX << ", " << s.MaskY << ", " << s.Width
        << ", " << s.Height << ", " << s.BaseShape << ", " << s.RotateTo;
    AppendPairs(out, s.LeftCount, s.LeftCol, s.LeftRow);
    AppendPairs(out, s.RightCount, s.RightCol, s.RightRow);
    AppendPairs(out, s.DownCount, s.DownCol, s.DownRow);
    AppendPairs(out, s.CellCount, s.CellCol, s.CellRow);
    return out.str();
}

std::string ShippedCatalogueText() {
    // Copies the whole file through its buffer. A file that cannot be opened gives empty text, not
    // an error.
    std::ifstream file(std::string(VARDOLIN_DATA_DIR) + "/Pieces.dat");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ShapeTable ShippedShapes() {
    // The table is value-initialised first, so record 0 and any field the loader does not set stay
    // zero.
    ShapeTable shapes{};
    LoadShapes(shapes, VARDOLIN_DATA_DIR);
    return shapes;
}

}  // namespace vardolin::testing
