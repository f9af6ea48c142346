#pragma once

#include "engine/ui/Button.h"
#include "scenes/theme/Surfaces.h"

namespace theme {

/// Butter means play or buy, Leaf free or add, Mint owned, Cream neutral, Coral refresh, close or leave.
enum class Tone { Butter, Leaf, Mint, Cream, Coral, Sky, Lilac, Berry };

/// The least that a finger is given to hit, whatever is drawn.
inline constexpr float kTouchTarget = 126;

/// Naturally 360 x 142, its shadow included. The words grow with the height.
ui::Button& Button(Node parent, std::string name, const Words& words, Spot spot = {}, Tone tone = Tone::Butter);
/// The same with a picture before the words.
ui::Button& Button(Node parent, std::string name, std::string_view icon, const Words& words, Spot spot = {},
                   Tone tone = Tone::Butter);
/// Naturally 132 x 142.
ui::Button& IconButton(Node parent, std::string name, std::string_view icon, Spot spot = {}, Tone tone = Tone::Cream);
/// A small button with a coin, or another currency's icon, and an amount.
ui::Button& PriceButton(Node parent, std::string name, const Words& price, Spot spot = {},
                        std::string_view icon = "icons/gold");
/// The cross on the top right corner of a panel.
ui::Button& CloseButton(Node panel, std::string name = "closeButton");
/// Coloured words that can be tapped.
ui::Button& Link(Node parent, std::string name, const Words& words, Spot spot = {});
/// A button with nothing on it yet.
ui::Button& BlankButton(Node parent, std::string name, Spot spot = {}, Tone tone = Tone::Cream);
/// Makes a button of something already built, such as a card or a whole counter.
ui::Button& MakeButton(Node node);

/// The face of a button of this tone and height, for code that swaps it on the button's image.
engine::Sprite ButtonSprite(Tone tone, float height = 142);
/// Lets touches hit the object's graphic (an unseen one if it has none) over at least `kTouchTarget` each way.
ui::Graphic& MakeTouchable(Node node);

}  // namespace theme
