#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ui {

class Text;

/// Reveals the Text on its object letter by letter, with a short rest after each clause. The whole text is laid out
/// from the start, so no word jumps to the next line as it grows.
class Typewriter : public engine::Component {
public:
    float lettersPerSecond = 40;
    float restSeconds = 0.15f;
    /// The last letter has appeared, by itself or by a skip.
    engine::Event<> onTextShown;

    void ShowText(std::string_view text);
    bool IsShowingText() const { return isShowing_; }
    void Skip();
    /// Draws nothing until the next `ShowText`, for a text that is put in early to be measured.
    void Hide();

private:
    void Update() override;
    Text& Box() const;

    bool isShowing_ = false;
    float wait_ = 0;
};

}  // namespace ui
