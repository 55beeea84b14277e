// SPDX-License-Identifier: MIT
// The text of the best-scores file: what it reads back, the values no game can have, and the
// names it keeps.
#include <gtest/gtest.h>

#include "scores/score_text.h"

namespace vardolin {
namespace {

ScoreEntry Entry(const char* name, int64_t score) {
    return {name, score, 2, "03:07", "2026-12-13", {}};
}

TEST(ScoreText, ReadsBackWhatItWritesAndRefusesAnythingElse) {
    ScoreData data;
    data.lastName = "Ada = Byron";
    // A name that looks like a place for a value keeps its own text.
    data.table = {Entry("Ada = Byron", 9000), Entry("Zoë", 100), Entry("%1 %5 %6", 50)};
    const QByteArray text = FormatScores(data);
    EXPECT_TRUE(text.contains("Version=1\n"));
    EXPECT_TRUE(text.contains("[Score2]\nName=Zoë\nScore=100\nLevel=2\nTime=03:07\n"));
    const std::optional<ScoreData> back = ParseScores(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->table, data.table);
    EXPECT_EQ(back->lastName, data.lastName);

    const QByteArray head = "[Vardolin]\nVersion=1\n";
    const QByteArray entry = "[Score1]\nName=a\nScore=5\nLevel=1\nTime=00:10\nDate=2026-01-02\n";
    EXPECT_TRUE(ParseScores(head + entry));
    EXPECT_TRUE(ParseScores(head));  // an empty table
    const std::pair<const char*, QByteArray> damaged[] = {
        {"empty", ""},
        {"no version", "[Vardolin]\n" + entry},
        {"a later version", "[Vardolin]\nVersion=2\n" + entry},
        {"a stray line", head + "garbage\n" + entry},
        {"a row past ten", head + QByteArray(entry).replace("Score1]", "Score11]")},
        {"a score that is no number", head + QByteArray(entry).replace("Score=5", "Score=five")},
        {"a negative score", head + QByteArray(entry).replace("Score=5", "Score=-5")},
        {"level 0", head + QByteArray(entry).replace("Level=1", "Level=0")},
        {"a missing field", head + QByteArray(entry).replace("Level=1\n", "")},
        {"a bad time", head + QByteArray(entry).replace("00:10", "0:10")},
        {"a bad date", head + QByteArray(entry).replace("2026-01-02", "2026-1-2")},
        {"a section twice", head + entry + entry},
        {"bytes that are not UTF-8", head + "[Score1]\nName=\xff\xfe\n"},
        // Values no game can have, which would only stretch the table's columns.
        {"minutes and seconds past the clock", head + QByteArray(entry).replace("00:10", "99:99")},
        {"sixty seconds", head + QByteArray(entry).replace("00:10", "00:60")},
        {"no such day", head + QByteArray(entry).replace("2026-01-02", "9999-99-99")},
        {"the 30th of February", head + QByteArray(entry).replace("2026-01-02", "2026-02-30")},
        {"a score past 64 bits",
         head + QByteArray(entry).replace("Score=5", "Score=9223372036854775807")},
        {"a score past the game's own",
         head + QByteArray(entry).replace("Score=5", "Score=2147483648")},
        {"a level past the game's own",
         head + QByteArray(entry).replace("Level=1", "Level=2147483648")},
        {"a score past its level", head + QByteArray(entry).replace("Score=5", "Score=5001")},
        {"a sign", head + QByteArray(entry).replace("Score=5", "Score=+5")},
    };
    for (const auto& [what, bytes] : damaged) EXPECT_FALSE(ParseScores(bytes)) << what;
    // The edges of what a game can reach are tables all the same.
    const std::pair<const char*, QByteArray> edges[] = {
        {"the clock's last second", QByteArray(entry).replace("00:10", "99:59")},
        {"a leap day", QByteArray(entry).replace("2026-01-02", "2024-02-29")},
        {"the most a level-1 game scores", QByteArray(entry).replace("Score=5", "Score=5000")},
        {"the game's highest score and level", QByteArray(entry)
                                                   .replace("Score=5", "Score=2147483647")
                                                   .replace("Level=1", "Level=2147483647")},
    };
    for (const auto& [what, bytes] : edges) EXPECT_TRUE(ParseScores(head + bytes)) << what;
}

// A name is cut at a whole character, however many code points or UTF-16 units it takes, and
// keeps nothing that would turn the table's text around or break its line.
TEST(ScoreText, NamesAreCleanAndCutAtWholeCharacters) {
    const QString a23(23, 'a'), a24(24, 'a');
    const QString grin = QString::fromUcs4(U"\U0001F600");
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString accented = QString::fromUcs4(U"e\u0301");
    const std::pair<QString, QString> cases[] = {
        {"  Ada  ", "Ada"},
        {"a\tb\nc\rd", "abcd"},
        {QString::fromUcs4(U"\u202Eevil\u202C 12345"), "evil 12345"},
        {QString::fromUcs4(
             U"a\u202Ab\u202Bc\u202Dd\u2066e\u2067f\u2068g\u2069h\u200Ei\u200Fj\u061Ck"),
         "abcdefghijk"},
        {QString::fromUcs4(U"one\u2028two\u2029three"), "onetwothree"},
        {a23 + grin, a23 + grin},
        {a24 + grin, a24},
        {a23 + accented, a23 + accented},
        {a24 + accented, a24},
        {a23 + family + "z", a23 + family},
        {"ab" + QString(QChar(0xd800)) + "cd" + QString(QChar(0xdc00)), "abcd"},
        {QString(QChar(0xdc00)) + QString(QChar(0xd800)), ""},
        // One character of a hundred accents is more than a name holds: it goes whole.
        {"x" + QString("a") + QString(100, QChar(0x301)), "x"},
        {QString(70, 'b'), QString(24, 'b')},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(CleanName(in), out) << in.toStdString();
        EXPECT_EQ(CleanName(out), out) << out.toStdString();
    }
    ScoreData data;
    data.table = {
        {QString::fromUcs4(U"\u202Eevil").toStdString(), 100, 1, "00:05", "2026-12-13", {}}};
    const std::optional<ScoreData> back = ParseScores(FormatScores(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->table[0].name, "evil");
}

}  // namespace
}  // namespace vardolin
