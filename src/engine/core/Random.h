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

private:
    uint64_t state_;
};

/// The running application's generator.
RandomGenerator& Random();

}  // namespace engine
