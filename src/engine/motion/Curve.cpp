/*
 * Evaluates a curve by searching its keys in order and easing between the two around the given
 * time.
 */
#include "engine/motion/Curve.h"

#include "engine/core/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Strictly later, so of two keys at one time the second wins, and the interval below never has
    // zero length.
    const auto next = std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Key& last = next[-1];
    return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
