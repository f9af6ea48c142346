#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shell/text/StringT.h"

namespace ui {
class Text;
}

/// Keeps text boxes in the current language. Entries without a box serve as strings that code reads by position.
class UIText : public engine::Component {
public:
    struct Text {
        engine::Ref<ui::Text> TextBox;
        StringT text;

        /// How authoring tools list the binding: "ID | English text".
        std::string Label() const;
    };

    std::vector<Text> Texts;

    /// Writes each text into its box and gives the box the language's font.
    void Refresh() const;
    void SetInActive() { GetObject().SetActive(false); }

private:
    void OnEnable() override { Refresh(); }
};

/// The entry at `index` in the current language, or `fallback` when there is no such list or entry.
std::string TextAt(const engine::Ref<UIText>& list, size_t index, std::string_view fallback);
