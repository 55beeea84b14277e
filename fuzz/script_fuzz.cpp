// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the script reader: a refusal is fine, a crash, a hang, undefined
// behaviour, another exception or an accepted script out of pass order is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vardolin::hardening;
    std::vector<vardolin::ScriptEvent> events;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadScriptBytes(bytes, events) == Verdict::Accepted) {
        const std::string fault = ScriptOutOfOrder(events);
        if (!fault.empty()) {
            std::fprintf(stderr, "accepted a script the game cannot play: %s\n", fault.c_str());
            std::abort();
        }
    }
    return 0;
}
