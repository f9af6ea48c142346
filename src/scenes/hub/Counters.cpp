/*
 * Builds the gold and energy counters and the right-hand button of the top bar from the theme's
 * controls, at fixed offsets from the safe area's corners, and hands back the parts that their
 * owner has to fill in.
 */
#include "scenes/hub/Counters.h"

namespace scenes {

using namespace theme;

CounterParts AddGoldCounter(Node safeArea, std::string name, bool hasPlus) {
    const auto counter = Counter(safeArea, std::move(name), "icons/gold", TopLeft({245, kTopBarY}), hasPlus);
    counter.amount.GetObject().name = "goldTMP";
    return counter;
}

EnergyCounterParts AddEnergyCounter(Node safeArea, std::string name, bool hasPlus) {
    // Its offset is fixed 400 units beyond the gold counter's, 645 against 245, and does not
    // follow that counter's width.
    const auto counter = Counter(safeArea, std::move(name), "icons/energy", TopLeft({645, kTopBarY}), hasPlus);
    counter.amount.GetObject().name = "energyTMP";
    auto& infinity = Picture(counter.root, "infiniteEnergyImage", "icons/infinity", Center({4, 4}, {96, 96}));
    infinity.GetObject().SetActive(false);
    return {counter, infinity};
}

ui::Button& AddTopBarButton(Node safeArea, std::string name, std::string_view icon) {
    return IconButton(safeArea, std::move(name), icon, TopRight({-106, kTopButtonY}));
}

}  // namespace scenes
