// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the catalogue reader and its check: a refusal is fine, a crash, a hang,
// undefined behaviour, another exception or an accepted table the game cannot use is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vardolin::hardening;
    vardolin::ShapeTable shapes;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadCatalogueBytes(bytes, shapes) == Verdict::Accepted) {
        const std::string fault = CatalogueOutOfRange(shapes);
        if (!fault.empty()) {
            std::fprintf(stderr, "accepted a catalogue the game cannot use: %s\n", fault.c_str());
            std::abort();
        }
    }
    return 0;
}
