// SPDX-License-Identifier: MIT
// What the score-text fuzzer and the corpus replay ask of the best scores' reader.
#include "support/score_checks.h"

#include <QList>

namespace vardolin::hardening {

namespace {

// A name as the table shows it: clean already, within its length, no direction mark left.
std::string NameFault(const QString& name) {
    // A name passes only if cleaning would leave it unchanged.
    if (CleanName(name) != name) return "a name that cleaning would change";
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (name.size() > kNameUnits) return "a name longer than a name may be";
    // Walks the UTF-16 units. A high surrogate followed by a low one is stepped over as a pair,
    // and any other surrogate fails; for example "a" followed by a lone high surrogate.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (name[i].isSurrogate())
            return "half a surrogate pair";
    }
    // Only after the pair check are the units decoded to code points. Bidirectional embeddings,
    // overrides and isolates, the directional marks and C0 controls are then refused.
    for (const char32_t c : name.toUcs4())
        if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e ||
            c == 0x200f || c == 0x061c || c < 0x20)
            return "a control or direction mark in a name";
    return {};
}

}  // namespace

std::string ScoresOutOfRange(const ScoreData& data) {
    if (data.table.size() > kBestScoreRows) return "more than ten rows";
    if (const std::string fault = NameFault(data.lastName); !fault.empty())
        return "the last name: " + fault;
    for (std::size_t row = 0; row < data.table.size(); ++row) {
        const ScoreEntry& e = data.table[row];
        const std::string where = "row " + std::to_string(row + 1) + ": ";
        // Scores must not rise down the table, though equal neighbouring scores pass.
        if (row > 0 && e.score > data.table[row - 1].score) return where + "out of order";
        if (!RealEntry(e)) return where + "a game no game could have been";
        if (const std::string fault = NameFault(QString::fromStdString(e.name)); !fault.empty())
            return where + fault;
    }
    // Formatting the data and parsing it again must give back the same rows and the same last
    // name, so the writer and the reader agree.
    const std::optional<ScoreData> again = ParseScores(FormatScores(data));
    if (!again) return "its own text is refused";
    if (again->table != data.table || again->lastName != data.lastName)
        return "its own text reads back as another table";
    return {};
}

}  // namespace vardolin::hardening
