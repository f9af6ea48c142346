#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "shell/save/SaveManager.h"

/// A level's three stars, one for each way to play it again.
struct ModeStars {
    ui::Image &story, &timeTrial, &search;

    /// They show only for a level that is done. `tiers` has the empty star first; the record may be null.
    void Show(bool isDone, const SaveManager::LevelData* record, const std::vector<engine::Sprite>& tiers) const;
};
