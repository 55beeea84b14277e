// SPDX-License-Identifier: MIT
// The text of the best-scores file, and back, with every value checked against a real game.
#include "scores/score_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <map>

namespace vardolin {

namespace {

constexpr int kFormatVersion = 1;

using Section = std::map<QString, QString>;

// Marks that turn the direction of the text around them: in a name they would make the rows of
// the table read backwards ("\u202Eevil" shows as "live").
bool DirectionControl(char32_t c) {
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e ||
           c == 0x200f || c == 0x061c;
}

// What a name never holds: controls, line breaks, non-characters, direction marks and a half of
// a surrogate pair whose other half is missing.
bool KeptInName(char32_t c) {
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || DirectionControl(c)) return false;
    const QChar::Category category = QChar::category(c);
    return !QChar::isNonCharacter(c) && category != QChar::Other_Control &&
           category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

// The name cut after its last whole character that keeps it within both limits.
QString CutAtWholeCharacters(const QString& name) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (int characters = 0; characters < kNameCharacters; ++characters) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0 || next > kNameUnits) break;
        end = next;
    }
    return name.left(end);
}

// A whole number of at most ten digits, from low to high.
std::optional<int64_t> Number(const QString& text, int64_t low, int64_t high) {
    static const QRegularExpression digits("^\\d{1,10}$");
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int64_t value = text.toLongLong();
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A name the replays folder can hold: letters, digits and dashes, then ".rec".
bool ReplayName(const QString& name) {
    static const QRegularExpression plain("^[A-Za-z0-9-]{1,64}\\.rec$");
    return plain.match(name).hasMatch();
}

bool ReadEntry(const Section& s, ScoreEntry* entry) {
    const auto field = [&s](const char* key) -> std::optional<QString> {
        const auto it = s.find(QString::fromLatin1(key));
        if (it == s.end()) return std::nullopt;
        return it->second;
    };
    const auto name = field("Name"), score = field("Score"), level = field("Level"),
               clock = field("Time"), day = field("Date");
    if (!name || !score || !level || !clock || !day) return false;
    const std::optional<int64_t> points = Number(*score, 0, kHighestScore);
    const std::optional<int64_t> reached = Number(*level, 1, kHighestLevel);
    if (!points || !reached) return false;
    *entry = {CleanName(*name).toStdString(),
              *points,
              int(*reached),
              clock->toStdString(),
              day->toStdString(),
              {}};
    // A recording's name is a plain file name of the replays folder, never a path: one that is
    // not leaves the row without a replay.
    if (const auto replay = field("Replay"); replay && ReplayName(*replay))
        entry->replay = replay->toStdString();
    return RealEntry(*entry);
}

std::optional<std::map<QString, Section>> ReadSections(const QString& text) {
    std::map<QString, Section> sections;
    QString current;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2);
            if (sections.count(current)) return std::nullopt;  // a section twice
            sections[current];
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (current.isEmpty() || equals <= 0) return std::nullopt;
        sections[current][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return sections;
}

}  // namespace

bool RealEntry(const ScoreEntry& e) {
    // The clock shows minutes to 99 and then starts again; seconds run to 59.
    static const QRegularExpression time("^\\d\\d:[0-5]\\d$");
    static const QRegularExpression date("^\\d{4}-\\d\\d-\\d\\d$");
    const QString day = QString::fromStdString(e.date);
    // A game passes to the next level as soon as its score passes 5000 x level squared, and a
    // piece brings at most 1700 x level, so no score of a game ends above 5000 x level squared.
    const double mostAtLevel = 5000.0 * double(e.level) * double(e.level);
    return e.score >= 0 && e.score <= kHighestScore && e.level >= 1 && e.level <= kHighestLevel &&
           double(e.score) <= mostAtLevel &&
           time.match(QString::fromStdString(e.time)).hasMatch() && date.match(day).hasMatch() &&
           QDate::fromString(day, Qt::ISODate).isValid();
}

QByteArray FormatScores(const ScoreData& data) {
    QString text =
        "# Vardolin's best scores, best first. The game writes this file whole after each\n"
        "# game that enters the table; Time is the game's clock at its end.\n"
        "[Vardolin]\n";
    text += QString("Version=%1\n").arg(kFormatVersion);
    if (!data.lastName.isEmpty()) text += "LastName=" + CleanName(data.lastName) + "\n";
    int row = 0;
    // Joined piece by piece: a name is the player's own text, and a "%5" in it must stay as it is.
    for (const ScoreEntry& e : data.table) {
        text += "\n[Score" + QString::number(++row) + "]\n";
        text += "Name=" + CleanName(QString::fromStdString(e.name)) + "\n";
        text += "Score=" + QString::number(e.score) + "\nLevel=" + QString::number(e.level) + "\n";
        text += "Time=" + QString::fromStdString(e.time) +
                "\nDate=" + QString::fromStdString(e.date) + "\n";
        if (!e.replay.empty()) text += "Replay=" + QString::fromStdString(e.replay) + "\n";
    }
    return text.toUtf8();
}

std::optional<ScoreData> ParseScores(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError()) return std::nullopt;
    std::optional<std::map<QString, Section>> sections = ReadSections(text);
    if (!sections) return std::nullopt;
    const auto head = sections->find("Vardolin");
    if (head == sections->end() || head->second["Version"] != QString::number(kFormatVersion))
        return std::nullopt;
    ScoreData data;
    data.lastName = CleanName(head->second["LastName"]);
    for (const auto& [name, section] : *sections) {
        if (name == "Vardolin") continue;
        static const QRegularExpression row("^Score([1-9]|10)$");
        ScoreEntry entry;
        if (!row.match(name).hasMatch() || !ReadEntry(section, &entry)) return std::nullopt;
        data.table.push_back(entry);
    }
    // The rows are read in name order; the scores put them back in theirs.
    data.table = MergeTables(data.table, {});
    return data;
}

QString CleanName(const QString& name) {
    QString kept;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t pair = QChar::surrogateToUcs4(c, name[i + 1]);
            if (KeptInName(pair)) kept += QStringView(name).mid(i, 2);
            ++i;
        } else if (KeptInName(c.unicode())) {
            kept += c;
        }
    }
    return CutAtWholeCharacters(kept.trimmed()).trimmed();
}

}  // namespace vardolin
