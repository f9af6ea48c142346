// Feeds libFuzzer's inputs to one of the game's readers of outside data; see readers/Readers.h.
#include <cstdint>
#include <string_view>

#include "readers/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static readers::ReaderBench bench;
    readers::SnapshotIndex(bench, std::string_view(reinterpret_cast<const char*>(data), size));
    bench.TakeErrors();
    return 0;
}
