#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

/// A video's screen: who paints it returns its parts, all inside `root`.
struct TestAdSheet {
    engine::Ref<engine::Object> root;
    engine::Ref<ui::Text> countdown;
    engine::Ref<ui::Button> closeButton;
};

/// What a purchase sheet says.
struct PurchaseOffer {
    std::string title, price;
};

struct PurchaseSheet {
    engine::Ref<engine::Object> root;
    engine::Ref<ui::Button> confirmButton, cancelButton;
};

/// How the stand-ins draw what the device would show. The host gives them the game's look; without a painter they
/// show nothing, and only a set outcome ends a video or a purchase.
struct SheetPainter {
    std::function<TestAdSheet(engine::Object& layer)> testAd;
    std::function<PurchaseSheet(engine::Object& layer, const PurchaseOffer& offer)> purchase;
};

/// A top-level object that outlives scene changes, as the device's own screens do; destroy it when done.
engine::Object& NewSystemLayer(std::string name);

}  // namespace platform
