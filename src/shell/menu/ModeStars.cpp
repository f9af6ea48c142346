/*
 * Sets a level's three stars from its save record, falling back to the empty tier wherever the
 * record is missing.
 */
#include "shell/menu/ModeStars.h"

#include <algorithm>

void ModeStars::Show(bool isDone, const SaveManager::LevelData* record,
                     const std::vector<engine::Sprite>& tiers) const {
    const auto show = [&](ui::Image& star, int tier) {
        star.GetObject().SetActive(isDone);
        // A stored tier above kTopStarTier shows as the top one.
        star.SetSprite(tiers.at(size_t(std::clamp(tier, 0, SaveManager::kTopStarTier))));
    };
    show(story, isDone && record ? SaveManager::kTopStarTier : 0);
    show(timeTrial, record ? record->star2 : 0);
    show(search, record ? record->star3 : 0);
}
