#pragma once

#include <array>
#include <span>

#include "engine/core/Resettable.h"

/// Counts ads watched and revenue in units of the cheapest product, and works out their conversion buckets. The
/// buckets stay on the device: nothing reports them.
class SKANValueUpdater {
public:
    static constexpr std::array<int, 8> adsSKANValue{0, 1, 10, 20, 60, 85, 200, 300};
    static constexpr std::array<int, 8> iapsValue{0, 1, 3, 6, 9, 11, 29, 37};
    static constexpr float kPriceUnknown = 1e9f;

    /// Safe from any thread: the count is taken on the main thread.
    static void AdWatched();
    static void IAPPurchased(float value);
    static void SetMinPrice(float value);
    static float GetMinPrice();
    static void SendSKAN();
    /// The position of a value in a table of rising thresholds: the index before the first threshold above it, so -1
    /// below the first, and the last index from the last threshold up.
    static int GetPosition(float value, std::span<const int> positionArray);

private:
    static inline engine::Resettable<float> minIAP{kPriceUnknown};
};
