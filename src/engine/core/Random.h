#pragma once

#include <cstdint>

namespace engine {

/// A small random generator whose draws depend on its seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    uint64_t Bits();
    /// Uniform from 0 to 1.
    float Value();
    /// Uniform from `min` to `max`.
    float Range(float min, float max);
    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// A whole number from 0 up to but not including `count`; 0 for no count. For a count that an int holds it is
    /// the draw of `Range(0, count)`.
    uint64_t Below(uint64_t count);

private:
    uint64_t state_;
};

/// The running application's generator.
RandomGenerator& Random();

}  // namespace engine
