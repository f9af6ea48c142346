#pragma once

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "scenes/theme/Buttons.h"

namespace theme {

struct SwitchParts {
    engine::Object& root;
    /// Show one or the other; at first it is off.
    engine::Object& on;
    engine::Object& off;
};

/// An on/off switch, 168 x 96.
ui::Toggle& Toggle(Node parent, std::string name, Spot spot = {}, bool isOn = false);
/// Its looks alone, for game code that keeps the state: `MakeButton(parts.root)`.
SwitchParts Switch(Node parent, std::string name, Spot spot = {});

// Each is naturally 600 wide.
ui::Slider& Slider(Node parent, std::string name, Spot spot = {});
ui::Dropdown& Dropdown(Node parent, std::string name, const std::vector<std::string>& options = {}, Spot spot = {});
ui::InputField& InputField(Node parent, std::string name, const Words& placeholder = "", Spot spot = {});

struct TabParts {
    ui::Button& button;
    /// The raised look, inactive at first: activate it on the tab that is open.
    engine::Object& selected;
};

/// Naturally 228 x 142, with its foot on the top edge of a cream panel that was added before it. The icon may be "".
TabParts Tab(Node parent, std::string name, std::string_view icon, const Words& words, Spot spot = {});

}  // namespace theme
