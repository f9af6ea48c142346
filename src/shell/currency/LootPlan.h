#pragma once

#include <algorithm>

#include "engine/core/Math.h"

/// How a reward is shared out among flying icons. A larger one means larger steps, never an unbounded swarm.
struct LootPlan {
    static constexpr int kAmountPerExtraParticle = 500;

    int amount = 0, finalValue = 0;
    int bursts = 1, perBurst = 1;

    static LootPlan For(int amount, int finalValue, int maxBursts, int maxPerBurst) {
        return {amount, finalValue, std::clamp(amount, 1, maxBursts),
                std::clamp(amount / kAmountPerExtraParticle + 1, 1, maxPerBurst)};
    }

    int Total() const { return bursts * perBurst; }
    int StartValue() const { return finalValue - amount; }
    float ValuePerParticle() const { return float(amount) / float(Total()); }
    /// What the counter shows once that many icons have landed.
    int ValueAfter(int landed) const {
        if (landed >= Total()) return finalValue;
        return engine::RoundToInt(double(StartValue()) + ValuePerParticle() * float(landed));
    }
};
