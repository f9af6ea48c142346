/*
 * Writes bound texts into their boxes in the current language and reads single entries by
 * position.
 */
#include "shell/text/UIText.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "shell/text/LocalisationController.h"

std::string UIText::Text::Label() const {
    return (engine::IsBlank(text.ID) ? "No ID" : text.ID) + " | " + (engine::IsBlank(text.EN) ? "No Content" : text.EN);
}

void UIText::Refresh() const {
    for (const auto& [box, text] : Texts) {
        if (!box) continue;
        // Without English text the box keeps its content, even if translations exist, but it still
        // goes through `Apply`.
        if (!text.EN.empty()) box->SetText(text.Get());
        LocalisationController::Apply(*box);
    }
}

std::string TextAt(const engine::Ref<UIText>& list, size_t index, std::string_view fallback) {
    return list && index < list->Texts.size() ? list->Texts[index].text.Get() : std::string(fallback);
}
