// SPDX-License-Identifier: MIT
// The catalogue reader, its derived fields, its errors and the convention check.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "files/catalogue_reader.h"
#include "support/model_fixtures.h"

namespace vardolin {
namespace {

using testing::OneCellShape;
using testing::RecordText;
using testing::ShippedCatalogueText;
using testing::ShippedShapes;

// Parses the text as the catalogue named Pieces.dat, the name each error message is checked for; a
// CatalogueError thrown by ReadShapes passes through to the caller.
ShapeTable Read(const std::string& text) {
    std::istringstream in(text);
    ShapeTable shapes{};
    ReadShapes(in, shapes, "Pieces.dat");
    return shapes;
}

// Nineteen copies of one record, one per line.
std::string Catalogue(const PieceShape& s, const std::string& separator = "\n") {
    // The reader wants kShapeCount records, so one record repeated fills them all; a test that
    // only looks at one record's fields can vary it without writing nineteen.
    std::string text;
    for (int i = 0; i < kShapeCount; ++i) text += RecordText(s) + separator;
    return text;
}

// Gives the message of the CatalogueError that reading throws, so a case can look for its expected
// text inside it; text that reads without error gives back no message.
std::string ReadError(const std::string& text) {
    try {
        Read(text);
    } catch (const CatalogueError& e) {
        return e.what();
    }
    return "";
}

// Records are grouped by BaseShape, and following RotateTo from a base as many times as its group
// has records must land on the base again; for a four-orientation kind that is base, r1, r2, r3,
// base.
TEST(ShippedCatalogue, HoldsSevenKindsWhoseRotationsCycle) {
    const ShapeTable shapes = ShippedShapes();
    std::map<int, int> orientations;  // base record -> records of its kind
    for (int i = 1; i <= kShapeCount; ++i) ++orientations[shapes[i].BaseShape];
    std::multiset<int> counts;
    // Only the group sizes are compared, so the test does not depend on which record numbers are
    // bases; 1 + 2 + 2 + 2 + 4 + 4 + 4 makes the 19 records.
    for (auto [base, n] : orientations) counts.insert(n);
    EXPECT_EQ(counts, (std::multiset<int>{1, 2, 2, 2, 4, 4, 4}));

    for (auto [base, n] : orientations) {
        int s = base;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(shapes[s].BaseShape, base);
            EXPECT_EQ(shapes[s].CellCount, 4);
            s = shapes[s].RotateTo;
        }
        EXPECT_EQ(s, base) << "rotations of kind " << base << " do not come back in " << n;
    }
}

// Each record adds its image then its mask rectangle, so in a failure message an even index is an
// image and an odd one a mask, of record index / 2 + 1; 7 is the mask of record 4.
TEST(ShippedCatalogue, SpritesDoNotOverlap) {
    const ShapeTable shapes = ShippedShapes();
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> rects;
    for (int i = 1; i <= kShapeCount; ++i) {
        const PieceShape& s = shapes[i];
        rects.push_back({s.ImageX, s.ImageY, s.Width, s.Height});
        rects.push_back({s.MaskX, s.MaskY, s.Width, s.Height});
    }
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const Rect &p = rects[a], &q = rects[b];
            // Right and bottom ends are exclusive, so rectangles that only touch along an edge
            // count as apart.
            const bool apart =
                p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(apart) << "sprite rectangles " << a << " and " << b << " overlap";
        }
}

// The expected spawns are (244 - width) / 2 for each width, 24 giving 110; a base whose width is
// missing from the map makes at() throw, which fails the test.
TEST(ShippedCatalogue, BaseShapesStartBetweenTwoColumns) {
    const ShapeTable shapes = ShippedShapes();
    const std::map<int, int> spawnByWidth = {{24, 110}, {48, 98}, {72, 86}, {96, 74}};
    for (int i = 1; i <= kShapeCount; ++i) {
        const PieceShape& base = shapes[shapes[i].BaseShape];
        EXPECT_EQ(base.SpawnX, spawnByWidth.at(base.Width));
        EXPECT_NE(base.SpawnX % kCellSize, 0);
    }
}

// The cases fit RotateDX = (width - height) / 2 and RotateDY its negation, with ties going to the
// even neighbour: 27 x 24 gives 1.5, read as 2. PreviewX fits (110 - width) / 2 the same way, 27
// giving 41.5, read as 42. PreviewY fits (64 - height) / 2, 96 giving -16.
TEST(ShapeReader, DerivedFieldsRoundHalvesToEven) {
    struct Case {
        int width, height, rotateDX, rotateDY, previewX, previewY;
    };
    const Case cases[] = {
        {72, 48, 12, -12, 19, 8},  // the common wide shape
        {25, 24, 0, 0, 42, 20},    // a difference of 1 halves to 0
        {27, 24, 2, -2, 42, 20},   // 3 halves to 2
        {24, 25, 0, 0, 43, 20},    // -1 halves to 0
        {24, 27, -2, 2, 43, 18},   // -3 halves to -2
        {24, 96, -36, 36, 43, -16},
    };
    for (const Case& c : cases) {
        PieceShape s = OneCellShape();
        s.Width = c.width;
        s.Height = c.height;
        const PieceShape got = Read(Catalogue(s))[1];
        EXPECT_EQ(got.RotateDX, c.rotateDX) << c.width << "x" << c.height;
        EXPECT_EQ(got.RotateDY, c.rotateDY) << c.width << "x" << c.height;
        EXPECT_EQ(got.PreviewX, c.previewX) << c.width << "x" << c.height;
        EXPECT_EQ(got.PreviewY, c.previewY) << c.width << "x" << c.height;
    }
}

// SpawnX is taken from the width that the record named as base holds at the moment this record is
// read, so a forward reference sees an unread, zero-width record. Slot 0 must stay untouched, as
// the reader fills only 1..19.
TEST(ShapeReader, SpawnReadsTheBaseWidthLoadedSoFar) {
    PieceShape s = OneCellShape();
    std::string text;
    for (int i = 1; i <= kShapeCount; ++i) {
        s.Width = 24 * (1 + i % 3);  // 48, 72, 24, ...
        s.BaseShape = i == 1 ? 1 : i == 2 ? 3 : i == 3 ? 3 : 1;
        text += RecordText(s) + "\n";
    }
    const ShapeTable shapes = Read(text);
    EXPECT_EQ(shapes[1].SpawnX, (244 - 48) / 2);  // its own width
    EXPECT_EQ(shapes[2].SpawnX, 122);             // record 3 not read yet: width 0
    EXPECT_EQ(shapes[3].SpawnX, 110);             // its own width, 24: (244 - 24) / 2
    EXPECT_EQ(shapes[4].SpawnX, 98);              // the earlier record 1, width 48
    EXPECT_EQ(shapes[0], PieceShape{});
}

// Commas and line breaks separate items alike, a carriage return before the final line break is
// accepted, and text after the nineteenth record is ignored.
TEST(ShapeReader, LayoutOfItemsCarriesNoMeaning) {
    const std::string byRecord = ShippedCatalogueText();
    std::string byItem;
    for (char ch : byRecord) byItem += ch == ',' ? '\n' : ch;
    std::string oneLine;
    for (char ch : byRecord) oneLine += ch == '\n' ? ',' : ch;
    oneLine.pop_back();  // drop the trailing comma left by the last line break
    const ShapeTable expected = Read(byRecord);
    EXPECT_EQ(Read(byItem), expected);
    EXPECT_EQ(Read(oneLine + "\r\n"), expected);
    EXPECT_EQ(Read(byRecord + "7, 8, 9, nonsense after the last record\n"), expected);
}

// Width minus height does not fit an int here; the derived fields come out at the int limits
// rather than wrapping, and only CheckShapes refuses the record.
TEST(ShapeReader, HugeSizesStillGiveWholeNumbersBeforeTheCheckRefusesThem) {
    PieceShape s = OneCellShape();
    s.Width = 2147483647;
    s.Height = -2147483647 - 1;
    const ShapeTable shapes = Read(Catalogue(s));
    EXPECT_EQ(shapes[1].RotateDX, 2147483647);
    EXPECT_EQ(shapes[1].RotateDY, -2147483647 - 1);
    EXPECT_THROW(CheckShapes(shapes, "Pieces.dat"), CatalogueError);
}

// A count of zero or less is kept as read and takes no pairs from the file. Record 19 is read so
// that the fields after the lists, DownCount and CellCount, show that every record stayed in step.
TEST(ShapeReader, CountsOfZeroOrLessReadNoPairs) {
    PieceShape s = OneCellShape();
    s.LeftCount = 0;
    s.RightCount = -3;
    const PieceShape got = Read(Catalogue(s))[19];
    EXPECT_EQ(got.LeftCount, 0);
    EXPECT_EQ(got.RightCount, -3);
    EXPECT_EQ(got.DownCount, 1);
    EXPECT_EQ(got.CellCount, 1);
}

// Nine contacts and four cells are the largest lists accepted; the next case shows 10 and 5
// refused.
TEST(ShapeReader, FullestListsLoad) {
    PieceShape s = OneCellShape();
    s.LeftCount = 9;
    s.CellCount = 4;
    const PieceShape got = Read(Catalogue(s))[19];
    EXPECT_EQ(got.LeftCount, 9);
    EXPECT_EQ(got.CellCount, 4);
}

TEST(ShapeReader, RefusesWhatItCannotRead) {
    const std::string good = RecordText(OneCellShape());
    const std::string rest = Catalogue(OneCellShape());
    PieceShape tenContacts = OneCellShape();
    tenContacts.LeftCount = 10;
    PieceShape fiveCells = OneCellShape();
    fiveCells.CellCount = 5;
    PieceShape farBase = OneCellShape();
    farBase.BaseShape = 20;
    struct Case {
        std::string text;
        std::string expected;  // part of the message
    };
    // Cutting the text at its last comma drops the final item of record 19, so the message points
    // at item 20; record and item numbers count from 1.
    const Case cases[] = {
        {"", "record 1, item 1: the file ends before the last item of record 19"},
        {rest.substr(0, rest.rfind(',')), "record 19, item 20: the file ends"},
        {"1.5, " + rest, "record 1, item 1: \"1.5\" is not an integer"},
        {"0, abc, " + rest, "record 1, item 2: \"abc\" is not an integer"},
        {"0,, " + rest, "record 1, item 2: an empty item"},
        {"99999999999, " + rest, "record 1, item 1: \"99999999999\" is outside the range"},
        {good + "\n" + RecordText(tenContacts) + "\n" + rest,
         "record 2, item 9: a left contact count of 10 is above 9"},
        {good + "\n" + good + "\n" + RecordText(fiveCells) + "\n" + rest,
         "record 3, item 18: a cell count of 5 is above 4"},
        {RecordText(farBase) + "\n" + rest, "record 1, item 7: base shape 20 is outside 1..19"},
        {"+-1, " + rest, "record 1, item 1: \"+-1\" is not an integer"},
    };
    for (const Case& c : cases) {
        const std::string message = ReadError(c.text);
        EXPECT_NE(message.find("Pieces.dat: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << "message: " << message << "\nexpected: " << c.expected;
    }
}

TEST(ShapeLoader, NamesAMissingFile) {
    ShapeTable shapes{};
    // A directory that cannot exist, so the message must carry the full path joined with the file
    // name.
    const std::filesystem::path nowhere = "/nonexistent/vardolin";
    try {
        LoadShapes(shapes, nowhere);
        FAIL() << "a missing catalogue loaded";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/vardolin/Pieces.dat: no such file"),
                  std::string::npos)
            << e.what();
    }
    // A load that fails leaves the table as it was, all default records.
    EXPECT_EQ(shapes, ShapeTable{});
}

// A directory named Pieces.dat stands where the file is looked for. ADD_FAILURE rather than FAIL
// lets the test go on to remove_all, so the directory does not outlive the test.
TEST(ShapeLoader, RefusesADirectoryInPlaceOfTheFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vardolin-catalogue-test";
    std::filesystem::create_directories(dir / "Pieces.dat");
    ShapeTable shapes{};
    try {
        LoadShapes(shapes, dir);
        ADD_FAILURE() << "a directory loaded as a catalogue";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("Pieces.dat: is a directory, not a file"),
                  std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(ShapeCheck, RefusesRecordsThatBreakTheConventions) {
    struct Case {
        const char* fault;
        std::function<void(PieceShape&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"base out of range", [](PieceShape& s) { s.BaseShape = 0; }, "base shape 0 is outside"},
        {"rotation out of range", [](PieceShape& s) { s.RotateTo = 20; },
         "rotation target 20 is outside"},
        {"base not itself", [](PieceShape& s) { s.BaseShape = 5; }, "does not name itself"},
        {"width not whole cells", [](PieceShape& s) { s.Width = 50; }, "width 50 is not"},
        {"box larger than cells", [](PieceShape& s) { s.Height = 72; }, "larger than the cells"},
        {"box too wide for the save area", [](PieceShape& s) { s.Width = 168; }, "width 168"},
        {"cell outside box", [](PieceShape& s) { s.CellCol[1] = 3; }, "lies outside its"},
        {"no cells", [](PieceShape& s) { s.CellCount = 0; }, "has no cells"},
        {"missing bottom contact", [](PieceShape& s) { s.DownCount = 1; }, "bottom contacts"},
        {"wrong left contact", [](PieceShape& s) { s.LeftRow[1] = 5; }, "left contacts"},
        {"extra right contact",
         [](PieceShape& s) {
             // Raises the right contact count so that the list holds one more contact than the
             // cells give.
             s.RightCount = 3;
             s.RightCol[3] = 0;
         },
         "right contacts"},
        {"image off the sheet", [](PieceShape& s) { s.ImageX = 500; }, "the image at (500, "},
        {"mask in the save area",
         [](PieceShape& s) {
             // Puts the mask in the sheet's save area, where DrawPiece keeps the background under
             // a piece and would write over the mask.
             s.MaskX = 410;
             s.MaskY = 300;
         },
         "the mask at (410, 300)"},
        {"negative image corner", [](PieceShape& s) { s.ImageY = -1; }, "the image at"},
    };
    // Each case starts from a fresh shipped table and breaks one rule, so the error it gets can
    // only come from that change.
    for (const Case& c : cases) {
        ShapeTable shapes = ShippedShapes();
        c.change(shapes[4]);  // the first record of a two-orientation kind, its own base
        try {
            CheckShapes(shapes, "Pieces.dat");
            ADD_FAILURE() << c.fault << ": accepted";
        } catch (const CatalogueError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Pieces.dat: record 4: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.fault << ": " << message;
        }
    }
}

}  // namespace
}  // namespace vardolin
