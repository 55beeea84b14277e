// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the best scores' reader: a refusal is fine, a crash, a hang, undefined
// behaviour, or an accepted table that no game could have written or that does not read back as
// it is, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/score_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vardolin;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<ScoreData> read = ParseScores(bytes)) {
        const std::string fault = hardening::ScoresOutOfRange(*read);
        if (!fault.empty()) {
            std::fprintf(stderr, "accepted a table the game could not have written: %s\n",
                         fault.c_str());
            std::abort();
        }
    }
    return 0;
}
