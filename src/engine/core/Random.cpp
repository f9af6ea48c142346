/*
 * Draws numbers by stepping a 64-bit state by a constant and scrambling the result; floats and
 * ranges derive from those bits.
 */
#include "engine/core/Random.h"

namespace engine {

uint64_t RandomGenerator::Bits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return float(Bits() >> (64 - kMantissaBits)) / float(1 << kMantissaBits);
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit difference cannot overflow, even across the full int range.
    return int(min + int64_t(Below(uint64_t(int64_t(max) - min))));
}

uint64_t RandomGenerator::Below(uint64_t count) { return count == 0 ? 0 : Bits() % count; }

}  // namespace engine
