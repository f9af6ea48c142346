#pragma once

#include <cstdint>

namespace playtest {

/// How often the calling thread has allocated from the heap so far.
int64_t AllocationCount();

}  // namespace playtest
