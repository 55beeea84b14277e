// SPDX-License-Identifier: MIT
// The broken game files the program is started on, case by case.
#include "app/bad_input_cases.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/bmp_bytes.h"

namespace vardolin::bad_inputs {

// Returns the file's bytes from the data directory, or an empty array when it cannot be opened;
// the test then fails with "is not in" for any unspoiled file that came back empty.
QByteArray Shipped(const char* name) {
    QFile file(QDir(VARDOLIN_DATA_DIR).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

namespace {

const QString kDataDir = VARDOLIN_DATA_DIR;
// Each of these three pictures is given every fault below; Paused.bmp, though one of the game's
// files, is spoiled by no case here.
const char* const kPictureFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp"};

// A solid-colour picture of the given size, written in the named format by Qt's image writer into
// memory; it gives both the PNG renamed as a BMP and the well-formed BMP files that are too small.
QByteArray Encoded(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The same bytes on every machine: the standard generator's sequence is fixed by its seed.
QByteArray RandomBytes(int count, unsigned seed) {
    // Only the low eight bits of each 32-bit draw are kept, one byte per draw; with count 4096 and
    // seed 7 every run gets the same 4096 bytes.
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes.append(char(random() & 0xff));
    return bytes;
}

// A shipped picture whose width in the header has been wiped.
QByteArray WithZeroWidth(const char* name) {
    QByteArray bytes = Shipped(name);
    // Bytes 18 to 21 are the BMP info header's 32-bit little-endian width, so all four are zeroed
    // while the height and pixels stay as shipped.
    for (int at = 18; at < 22; ++at) bytes[at] = 0;
    return bytes;
}

// The shipped catalogue holds one record per line; records and items count from 1.
QByteArray CatalogueWithItem(int record, int item, const QByteArray& text) {
    // Records and items are counted from 1, so record 1 item 7 is lines[0], items[6]. The split
    // keeps any spaces after each comma, which is why most replacement texts bring their own
    // leading space.
    QList<QByteArray> lines = Shipped("Pieces.dat").split('\n');
    QList<QByteArray> items = lines[record - 1].split(',');
    items[item - 1] = text;
    lines[record - 1] = items.join(',');
    return lines.join('\n');
}

QByteArray CatalogueWithoutLastItem() {
    // Trimming drops the final newline first, so the last comma found is the one inside record 19,
    // and cutting there removes that comma and the record's last item.
    const QByteArray text = Shipped("Pieces.dat").trimmed();
    return text.left(text.lastIndexOf(','));
}

int ItemsInLastRecord() {
    // Commas plus one is the count of items on the last line; it is the item number the "ends
    // early" message must name for the cut catalogue.
    return int(Shipped("Pieces.dat").trimmed().split('\n').last().count(',')) + 1;
}

// Faults that each of the three pictures is given in turn.
struct PictureFault {
    const char* what;
    // Called with the picture's file name at test time; no value means the file is left out of the
    // game folder.
    std::optional<QByteArray> (*contents)(const char* file);
    const char* fault;
};
const PictureFault kPictureFaults[] = {
    {"Missing", [](const char*) -> std::optional<QByteArray> { return std::nullopt; },
     "no such file"},
    {"Empty", [](const char*) -> std::optional<QByteArray> { return QByteArray(); },
     "is not a BMP picture"},
    {"CutInHalf",
     [](const char* file) -> std::optional<QByteArray> {
         // Integer halving: a file of 1001 bytes keeps its first 500.
         return Shipped(file).left(Shipped(file).size() / 2);
     },
     "is cut off before the end of its picture"},
    {"CutOneByteShort",
     [](const char* file) -> std::optional<QByteArray> { return Shipped(file).chopped(1); },
     "is cut off before the end of its picture"},
    {"CutInsideItsHeader",
     [](const char* file) -> std::optional<QByteArray> { return Shipped(file).left(30); },
     "has a damaged BMP header"},
    {"ZeroWidthInItsHeader",
     [](const char* file) -> std::optional<QByteArray> { return WithZeroWidth(file); },
     "has a damaged BMP header"},
    {"RandomBytes", [](const char*) -> std::optional<QByteArray> { return RandomBytes(4096, 7); },
     "is not a BMP picture"},
    {"PngRenamed",
     [](const char*) -> std::optional<QByteArray> { return Encoded(556, 396, "PNG"); },
     "is not a BMP picture"},
    // Run-length pictures whose stream ends early or points outside the file, a picture of few
    // colours without its palette, and a tiny file that declares a huge picture.
    {"RunLengthsCutInHalf",
     [](const char*) -> std::optional<QByteArray> {
         // A run-length encoded 556 x 396 picture from the test support, cut to half its bytes so
         // the run stream ends partway.
         const QByteArray whole = testing::Rle8Picture(556, 396);
         return whole.left(whole.size() / 2);
     },
     "is cut off before the end of its picture"},
    {"PixelsPastTheEnd",
     [](const char*) -> std::optional<QByteArray> {
         return testing::WithPixelsPastTheEnd(testing::Rle8Picture(556, 396));
     },
     "is cut off before the end of its picture"},
    {"EightBitsWithoutPalette",
     [](const char*) -> std::optional<QByteArray> {
         return testing::EightBitsWithoutPalette(556, 396);
     },
     "has no palette for its colours"},
    {"DeclaresAHugePicture",
     [](const char*) -> std::optional<QByteArray> {
         // A 16 x 16 picture whose width at offset 18 and height at offset 22 are both overwritten
         // with 5600, four bytes each; the file stays small while declaring a picture past the
         // 4096 px limit.
         QByteArray b = testing::Rle8Picture(16, 16);
         testing::PutLe(b, 18, 5600, 4);
         testing::PutLe(b, 22, 5600, 4);
         return b;
     },
     "is 5600 x 5600 px, more than 4096 px on a side"},
};

// Pictures that are sound BMP files but too small for what the game takes from them.
struct TooSmall {
    const char* name;
    const char* file;
    int width, height;
    const char* fault;
};
// Each size misses by one pixel on one side only, with the other side ample, so just one check
// fails: 527 is one short of x 528, 311 of y 312, 239 of 240 and 47 of 48.
const TooSmall kTooSmall[] = {
    {"pieces_FarTooSmall", "pieces.bmp", 300, 200,
     "is 300 x 200 px, too small for the sprites of shape 1"},
    // The shipped catalogue reaches x 528 with shape 1 and y 312 with shape 3.
    {"pieces_OnePixelTooNarrow", "pieces.bmp", 527, 396,
     "is 527 x 396 px, too small for the sprites of shape 1"},
    {"pieces_OnePixelTooLow", "pieces.bmp", 556, 311,
     "is 556 x 311 px, too small for the sprites of shape 3"},
    {"GameOver_OnePixelTooNarrow", "GameOver.bmp", 239, 60,
     "is 239 x 60 px, smaller than the 240 x 48 px banner"},
    {"GameOver_OnePixelTooLow", "GameOver.bmp", 250, 47,
     "is 250 x 47 px, smaller than the 240 x 48 px banner"},
};

std::vector<BadInput> PictureCases() {
    std::vector<BadInput> cases;
    for (const char* file : kPictureFiles)
        for (const PictureFault& f : kPictureFaults)
            cases.push_back({QString(file).remove(".bmp").toStdString() + "_" + f.what,
                             file,
                             [file, make = f.contents] { return make(file); },
                             {f.fault}});
    const std::pair<const char*, StandIn> standIns[] = {
        {"_DirectoryInItsPlace", StandIn::Directory},
        {"_FifoInItsPlace", StandIn::Fifo},
        {"_LinkToADevice", StandIn::LinkToZeroes},
    };
    const char* const standInFaults[] = {"is a directory, not a file", "is a FIFO, not a file",
                                         "is a device, not a file"};
    for (const char* file : kPictureFiles)
        for (int i = 0; i < 3; ++i)
            cases.push_back({QString(file).remove(".bmp").toStdString() + standIns[i].first,
                             file,
                             [] { return std::optional<QByteArray>(); },
                             {standInFaults[i]},
                             standIns[i].second});
    // Capturing by value keeps each case's size in the lambda after this loop ends; encoding as
    // BMP gives a sound header, so only the size is at fault.
    for (const TooSmall& t : kTooSmall)
        cases.push_back(
            {t.name,
             t.file,
             [t]() -> std::optional<QByteArray> { return Encoded(t.width, t.height, "BMP"); },
             {t.fault}});
    return cases;
}

// One item of the shipped catalogue replaced. Record 1 is the 48 x 48 square: image at (432, 0),
// mask at (480, 0), items 9..23 its contacts (left, right, bottom), items 25..32 its four cells.
struct CatalogueEdit {
    const char* name;
    int record, item;
    const char* text;
    const char* fault;
};
// A fault found while reading an item names the record and the item; one found while checking the
// whole record names only the record, as base shape 0 and the contacts do. 4294967296 is 2 to the
// 32nd, one past the largest unsigned 32-bit value.
const CatalogueEdit kCatalogueEdits[] = {
    {"TextItem", 1, 1, "4x2", "record 1, item 1: \"4x2\" is not an integer"},
    {"FractionItem", 5, 5, " 48.5", "record 5, item 5: \"48.5\" is not an integer"},
    {"SignAfterPlus", 1, 10, " +-1", "record 1, item 10: \"+-1\" is not an integer"},
    {"EmptyItem", 1, 2, " ", "record 1, item 2: an empty item where an integer was expected"},
    {"ItemBeyond32Bits", 1, 1, "4294967296",
     "record 1, item 1: \"4294967296\" is outside the range of a 32-bit integer"},
    {"TenLeftContacts", 1, 9, "10", "record 1, item 9: a left contact count of 10 is above 9"},
    {"TenRightContacts", 1, 14, "10", "record 1, item 14: a right contact count of 10 is above 9"},
    {"FiveCells", 1, 24, "5", "record 1, item 24: a cell count of 5 is above 4"},
    {"BaseShapeAbove19", 1, 7, "20", "record 1, item 7: base shape 20 is outside 1..19"},
    {"BaseShapeNegative", 1, 7, "-1", "record 1, item 7: base shape -1 is outside 1..19"},
    {"BaseShapeZero", 1, 7, "0", "record 1: base shape 0 is outside 1..19"},
    {"RotationTargetOutside", 1, 8, "20", "record 1: rotation target 20 is outside 1..19"},
    {"BaseNotNamingItself", 1, 7, "3", "record 1: its base shape 3 does not name itself"},
    {"WidthNotWholeCells", 1, 5, "50",
     "record 1: width 50 is not a whole number of cells from 24 to 148"},
    {"HeightZero", 1, 6, "0", "record 1: height 0 is not a whole number of cells from 24 to 156"},
    {"CellOutsideItsBox", 1, 25, "2", "record 1: cell 1 (2, 0) lies outside its 48 x 48 box"},
    {"WrongLeftContact", 1, 11, "5",
     "record 1: the left contacts are not the cells left of the shape's rows"},
    {"WrongRightContact", 1, 15, "3",
     "record 1: the right contacts are not the cells right of the shape's rows"},
    {"WrongBottomContact", 1, 21, "1",
     "record 1: the bottom contacts are not the cells below the shape's columns"},
    {"ImageOffTheSheet", 1, 1, "520",
     "record 1: the image at (520, 0) does not fit the sprite sheet outside its scratch region"},
    {"MaskInTheScratchRegion", 1, 4, "300",
     "record 1: the mask at (480, 300) does not fit the sprite sheet outside its scratch region"},
};

std::vector<BadInput> CatalogueCases() {
    using Contents = std::optional<QByteArray>;
    // The catalogue's last record is 19. An empty file and one of blank lines both fail at record
    // 1, item 1, so blank lines count as no item. Keeping the first 9 lines makes record 10 the
    // first missing.
    const char* const ends = "the file ends before the last item of record 19";
    // The expected pieces are matched in order, with anything between them: for Missing, the data
    // directory's path lies between the two pieces; for random bytes and the renamed BMP, the
    // unreadable text inside the quotes is left open. LargerThanACatalogueCanBe has exactly one
    // byte more than a megabyte.
    std::vector<BadInput> cases = {
        // Without the catalogue beside it the program looks in its data directory too, and
        // names both places.
        {"Missing",
         "Pieces.dat",
         [] { return Contents(); },
         {"no such file, nor /",
          "/Pieces.dat: the game's files lie neither beside the program nor in its data "
          "directory"}},
        {"Empty",
         "Pieces.dat",
         [] { return Contents(""); },
         {QString("record 1, item 1: ") + ends}},
        {"BlankLinesOnly",
         "Pieces.dat",
         [] { return Contents("\n\n  \n"); },
         {QString("record 1, item 1: ") + ends}},
        {"EndsOneItemEarly",
         "Pieces.dat",
         [] { return Contents(CatalogueWithoutLastItem()); },
         {QString("record 19, item %1: %2").arg(ItemsInLastRecord()).arg(ends)}},
        {"CutAfterNineRecords",
         "Pieces.dat",
         [] { return Contents(Shipped("Pieces.dat").split('\n').mid(0, 9).join('\n')); },
         {QString("record 10, item 1: ") + ends}},
        {"RandomBytes",
         "Pieces.dat",
         [] { return Contents(RandomBytes(4096, 7)); },
         {"record 1, item 1: \"", "\" is not an integer"}},
        {"DirectoryInItsPlace",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a directory, not a file"},
         StandIn::Directory},
        {"FifoInItsPlace",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a FIFO, not a file"},
         StandIn::Fifo},
        {"LinkToADevice",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a device, not a file"},
         StandIn::LinkToZeroes},
        {"LargerThanACatalogueCanBe",
         "Pieces.dat",
         [] { return Contents(QByteArray(1024 * 1024 + 1, '1')); },
         {"is larger than 1 MB"}},
        // An editor's byte order mark is not part of the first item.
        {"ByteOrderMark",
         "Pieces.dat",
         [] { return Contents("\xef\xbb\xbf" + Shipped("Pieces.dat")); },
         {"record 1, item 1: \"\\xEF\\xBB\\xBF432\" is not an integer"}},
        {"BmpRenamed",
         "Pieces.dat",
         [] { return Contents(Shipped("GameOver.bmp")); },
         {"record 1, item 1: \"BM", "\" is not an integer"}},
    };
    // One case per edit, 21 in all, each rebuilding its catalogue from the shipped one when the
    // test runs.
    for (const CatalogueEdit& e : kCatalogueEdits)
        cases.push_back({e.name,
                         "Pieces.dat",
                         [e] { return Contents(CatalogueWithItem(e.record, e.item, e.text)); },
                         {e.fault}});
    return cases;
}

}  // namespace

// Pictures first, then the catalogue. The file is compared as a std::string because comparing the
// const char* pointers would compare addresses. The "Pieces_" prefix keeps names such as "Missing"
// and "RandomBytes" from colliding with each other across files, since each test name must be
// unique.
std::vector<BadInput> AllCases() {
    std::vector<BadInput> cases = PictureCases();
    const std::vector<BadInput> catalogue = CatalogueCases();
    cases.insert(cases.end(), catalogue.begin(), catalogue.end());
    for (BadInput& c : cases)
        if (c.file == std::string("Pieces.dat")) c.name = "Pieces_" + c.name;
    return cases;
}

}  // namespace vardolin::bad_inputs
