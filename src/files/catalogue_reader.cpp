// SPDX-License-Identifier: MIT
// Reading the shape catalogue and checking that it keeps the game inside its tables.
#include "files/catalogue_reader.h"
#include "files/input_file.h"
#include "files/recording_header.h"
#include "files/safe_text.h"
#include "rules/geometry.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

namespace vardolin {

namespace {

std::string Trim(std::string_view s) {
    const auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Hands out the catalogue's items one by one: items are separated by commas or line breaks, and
// spaces around an item do not count. A blank line holds no item.
class ItemReader {
  public:
    ItemReader(std::istream& in, std::string fileName) : fileName_(std::move(fileName)) {
        // A read error can surface as an exception from the stream buffer (a directory opened
        // as a file does that) or as the bad state: both mean the file cannot be read.
        try {
            text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            Fail("cannot be read");
        }
        if (in.bad()) Fail("cannot be read");
    }

    void StartRecord(int record) {
        record_ = record;
        item_ = 0;
    }

    int32_t Next() {
        ++item_;
        std::string field;
        if (!NextField(field)) Fail("the file ends before the last item of record 19");
        return Parse(field);
    }

    [[noreturn]] void Fail(const std::string& fault) const {
        std::ostringstream msg;
        msg << fileName_;
        if (record_ > 0) msg << ": record " << record_ << ", item " << item_;
        msg << ": " << fault;
        throw CatalogueError(msg.str());
    }

  private:
    // Finds the next field; false at the end of the text.
    bool NextField(std::string& field) {
        while (pos_ < text_.size()) {
            const size_t end = text_.find_first_of(",\n", pos_);
            const size_t stop = end == std::string::npos ? text_.size() : end;
            const bool comma = end != std::string::npos && text_[end] == ',';
            field = Trim(std::string_view(text_).substr(pos_, stop - pos_));
            pos_ = stop + 1;
            // A field between a line break and a line break is a blank line, not an item; a
            // field next to a comma is an item even when it is empty.
            if (!field.empty() || comma || afterComma_) {
                afterComma_ = comma;
                return true;
            }
        }
        if (afterComma_) {  // a trailing comma leaves an empty last item
            afterComma_ = false;
            field.clear();
            return true;
        }
        return false;
    }

    int32_t Parse(const std::string& field) const {
        if (field.empty()) Fail("an empty item where an integer was expected");
        std::string_view digits = field;
        if (digits.front() == '+') digits.remove_prefix(1);
        if (field.front() == '+' && !digits.empty() && digits.front() == '-')
            Fail("\"" + SafeText(field) + "\" is not an integer");
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc::result_out_of_range)
            Fail("\"" + SafeText(field) + "\" is outside the range of a 32-bit integer");
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
            Fail("\"" + SafeText(field) + "\" is not an integer");
        return value;
    }

    std::string fileName_;
    std::string text_;
    size_t pos_ = 0;
    bool afterComma_ = false;
    int record_ = 0;
    int item_ = 0;
};

template <size_t N>
void ReadPairs(ItemReader& items, int32_t& count, std::array<int32_t, N>& cols,
               std::array<int32_t, N>& rows, const char* what) {
    count = items.Next();
    if (count > int32_t(N) - 1)
        items.Fail(std::string("a ") + what + " count of " + std::to_string(count) + " is above " +
                   std::to_string(N - 1));
    for (int k = 1; k <= count; ++k) {
        cols[k] = items.Next();
        rows[k] = items.Next();
    }
}

// Half of a difference, rounded to nearest with halves to even. Sizes far beyond any sheet only
// come from a broken catalogue, which the check refuses; until then the result must still be a
// 32-bit integer.
int32_t HalfOf(double difference) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    return RoundEven(std::clamp(difference / 2.0, kLow, kHigh));
}

void ReadRecord(ItemReader& items, ShapeTable& shapes, int i) {
    PieceShape& s = shapes[i];
    s.ImageX = items.Next();
    s.ImageY = items.Next();
    s.MaskX = items.Next();
    s.MaskY = items.Next();
    s.Width = items.Next();
    s.Height = items.Next();
    s.BaseShape = items.Next();
    if (s.BaseShape < 0 || s.BaseShape > kShapeCount)
        items.Fail("base shape " + std::to_string(s.BaseShape) + " is outside 1..19");
    s.RotateTo = items.Next();
    ReadPairs(items, s.LeftCount, s.LeftCol, s.LeftRow, "left contact");
    ReadPairs(items, s.RightCount, s.RightCol, s.RightRow, "right contact");
    ReadPairs(items, s.DownCount, s.DownCol, s.DownRow, "bottom contact");
    ReadPairs(items, s.CellCount, s.CellCol, s.CellRow, "cell");

    // Worked out right after the record, so a base record later in the file still reads width 0.
    s.RotateDX = HalfOf(double(int64_t(s.Width) - s.Height));
    s.RotateDY = HalfOf(double(int64_t(s.Height) - s.Width));
    // Pieces are centred on the outer sizes of the playfield and the preview, border included, as
    // the game has always centred them.
    s.SpawnX = HalfOf(double(kPicture1Box.width) - shapes[s.BaseShape].Width);
    s.PreviewX = HalfOf(double(kPicture2Box.width) - s.Width);
    s.PreviewY = HalfOf(double(kPicture2Box.height) - s.Height);
}

using CellSet = std::set<std::pair<int, int>>;

template <size_t N>
CellSet Listed(int32_t count, const std::array<int32_t, N>& cols,
               const std::array<int32_t, N>& rows) {
    CellSet set;
    for (int k = 1; k <= count; ++k) set.insert({cols[k], rows[k]});
    return set;
}

// The contact cells that a shape's occupied cells imply: below the lowest cell of each column,
// left of the leftmost and right of the rightmost cell of each row.
struct ImpliedContacts {
    CellSet left, right, down;
};

ImpliedContacts Implied(const CellSet& cells) {
    ImpliedContacts out;
    for (auto [col, row] : cells) {
        if (!cells.count({col, row + 1})) out.down.insert({col, row + 1});
        if (!cells.count({col - 1, row})) out.left.insert({col - 1, row});
        if (!cells.count({col + 1, row})) out.right.insert({col + 1, row});
    }
    // Only the outermost cell of each row or column gives a contact; inner gaps do not.
    auto keepOuter = [](CellSet& set, auto better) {
        CellSet kept;
        for (auto cell : set) {
            bool outermost = true;
            for (auto other : set)
                if (other != cell && better(other, cell)) outermost = false;
            if (outermost) kept.insert(cell);
        }
        set = kept;
    };
    keepOuter(out.down, [](auto a, auto b) { return a.first == b.first && a.second > b.second; });
    keepOuter(out.left, [](auto a, auto b) { return a.second == b.second && a.first < b.first; });
    keepOuter(out.right, [](auto a, auto b) { return a.second == b.second && a.first > b.first; });
    return out;
}

class RecordCheck {
  public:
    RecordCheck(const std::string& fileName, int record) : fileName_(fileName), record_(record) {}

    void Require(bool ok, const std::string& fault) const {
        if (!ok)
            throw CatalogueError(fileName_ + ": record " + std::to_string(record_) + ": " + fault);
    }

  private:
    const std::string& fileName_;
    int record_;
};

bool IndexOk(int32_t index) {
    return index >= 1 && index <= kShapeCount;
}

// A piece's box is whole cells, and the save area must hold the background under it.
void CheckSize(const RecordCheck& check, const PieceShape& s) {
    const auto cellsUpTo = [](int most) {
        return " is not a whole number of cells from " + std::to_string(kCellSize) + " to " +
               std::to_string(most);
    };
    check.Require(s.Width > 0 && s.Width % kCellSize == 0 && s.Width <= kSaveAreaWidth,
                  "width " + std::to_string(s.Width) + cellsUpTo(kSaveAreaWidth));
    check.Require(s.Height > 0 && s.Height % kCellSize == 0 && s.Height <= kSaveAreaHeight,
                  "height " + std::to_string(s.Height) + cellsUpTo(kSaveAreaHeight));
}

void CheckCells(const RecordCheck& check, const PieceShape& s) {
    check.Require(s.CellCount >= 1, "the shape has no cells");
    const int columns = s.Width / kCellSize;
    const int rows = s.Height / kCellSize;
    int maxCol = 0, maxRow = 0;
    for (int k = 1; k <= s.CellCount; ++k) {
        const int col = s.CellCol[k];
        const int row = s.CellRow[k];
        check.Require(col >= 0 && col < columns && row >= 0 && row < rows,
                      "cell " + std::to_string(k) + " (" + std::to_string(col) + ", " +
                          std::to_string(row) + ") lies outside its " + std::to_string(s.Width) +
                          " x " + std::to_string(s.Height) + " box");
        maxCol = std::max(maxCol, col);
        maxRow = std::max(maxRow, row);
    }
    check.Require(maxCol + 1 == columns && maxRow + 1 == rows,
                  "the box " + std::to_string(s.Width) + " x " + std::to_string(s.Height) +
                      " is larger than the cells' extent");
}

void CheckContacts(const RecordCheck& check, const PieceShape& s) {
    const ImpliedContacts implied = Implied(Listed(s.CellCount, s.CellCol, s.CellRow));
    check.Require(Listed(s.LeftCount, s.LeftCol, s.LeftRow) == implied.left,
                  "the left contacts are not the cells left of the shape's rows");
    check.Require(Listed(s.RightCount, s.RightCol, s.RightRow) == implied.right,
                  "the right contacts are not the cells right of the shape's rows");
    check.Require(Listed(s.DownCount, s.DownCol, s.DownRow) == implied.down,
                  "the bottom contacts are not the cells below the shape's columns");
}

// A sprite rectangle must lie in the sheet's drawing area and outside the scratch region.
bool SpriteOk(int64_t x, int64_t y, int64_t w, int64_t h) {
    const bool inside = x >= 0 && y >= 0 && x + w <= kSheetWidth && y + h <= kSheetHeight;
    const bool inSaveArea = x + w > kSaveAreaX && y + h > kSaveAreaY;
    return inside && !inSaveArea;
}

std::string Corner(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

void ReadShapes(std::istream& in, ShapeTable& shapes, const std::string& fileName) {
    ItemReader items(in, fileName);
    for (int i = 1; i <= kShapeCount; ++i) {
        items.StartRecord(i);
        ReadRecord(items, shapes, i);
    }
}

void CheckShapes(const ShapeTable& shapes, const std::string& fileName) {
    for (int i = 1; i <= kShapeCount; ++i) {
        const PieceShape& s = shapes[i];
        const RecordCheck check(fileName, i);
        check.Require(IndexOk(s.BaseShape),
                      "base shape " + std::to_string(s.BaseShape) + " is outside 1..19");
        check.Require(IndexOk(s.RotateTo),
                      "rotation target " + std::to_string(s.RotateTo) + " is outside 1..19");
        check.Require(shapes[s.BaseShape].BaseShape == s.BaseShape,
                      "its base shape " + std::to_string(s.BaseShape) + " does not name itself");
        CheckSize(check, s);
        CheckCells(check, s);
        CheckContacts(check, s);
        check.Require(SpriteOk(s.ImageX, s.ImageY, s.Width, s.Height),
                      "the image at " + Corner(s.ImageX, s.ImageY) +
                          " does not fit the sprite sheet outside its scratch region");
        check.Require(SpriteOk(s.MaskX, s.MaskY, s.Width, s.Height),
                      "the mask at " + Corner(s.MaskX, s.MaskY) +
                          " does not fit the sprite sheet outside its scratch region");
    }
}

void LoadShapes(ShapeTable& shapes, const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / "Pieces.dat";
    const std::string name = path.string();
    std::string fault;
    const std::optional<std::string> text = ReadPlainFile(name, kMaxCatalogueBytes, &fault);
    if (!text) throw CatalogueError(SafeText(name, name.size()) + ": " + fault);
    std::istringstream in(*text);
    ShapeTable loaded{};
    ReadShapes(in, loaded, name);
    CheckShapes(loaded, name);
    shapes = loaded;
}

std::optional<std::string> CatalogueChecksumIn(const std::filesystem::path& directory) {
    std::string fault;
    const std::optional<std::string> text =
        ReadPlainFile((directory / "Pieces.dat").string(), kMaxCatalogueBytes, &fault);
    if (!text) return std::nullopt;
    return CatalogueChecksum(*text);
}

}  // namespace vardolin
