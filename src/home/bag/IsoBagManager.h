#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/content/IsoFurnitureData.h"

/// Changes the decoration bag while a room is shown, and keeps its bar in step. Neither change saves: the caller does.
class IsoBagManager : public engine::Component {
public:
    static inline engine::Ref<IsoBagManager> Instance;

    const IsoFurnitureData* isoFurnitureData = nullptr;

    void AddBagItem(const std::string& guid, int amount, bool showLoot);
    /// False, changing nothing, when the bag holds fewer.
    bool RemoveBagItem(const std::string& guid, int amount);

private:
    void Awake() override;
    void Start() override;
};
