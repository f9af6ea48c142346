#pragma once

#include <initializer_list>
#include <vector>

#include "engine/motion/Ease.h"

namespace engine {

/// A value over time, through keys in order of time. It stays level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the curve gets here from the key before.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// The cubic with flat tangents through two keys.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{startTime, startValue}, {endTime, endValue, Ease::Smooth}};
    }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool IsEmpty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
