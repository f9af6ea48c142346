#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/theme/Layout.h"

// What the device shows in place of a real video or a real store: plainly labelled stand-ins.
namespace scenes {

struct TestAdParts {
    engine::Object& root;
    ui::Text& countdown;
    ui::Button& closeButton;
};

struct PurchaseSheetParts {
    engine::Object& root;
    ui::Button& confirmButton;
    ui::Button& cancelButton;
};

/// A full-screen test video with a countdown and a close button.
TestAdParts BuildTestAd(engine::Object& layer);
/// A sheet over the bottom of the screen that offers one product at its price.
PurchaseSheetParts BuildPurchaseSheet(engine::Object& layer, const std::string& title, const std::string& price);

}  // namespace scenes
