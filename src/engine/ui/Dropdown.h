#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ui {

/// A choice of one option. A tap opens a list above everything near it; choosing, or a touch elsewhere, closes it.
class Dropdown : public Selectable, public ClickHandler {
public:
    /// Shows the chosen option.
    engine::Ref<Text> captionText;
    /// Builds the list's panel at its greatest height, with a vertical ScrollView on or in it.
    engine::Template listTemplate;
    /// Builds one row at its height: a touchable Toggle with a Text on or in it.
    engine::Template itemTemplate;
    engine::Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option) { AddOptions({std::move(option)}); }
    void ClearOptions();

    /// The index of the chosen option. A new one is kept within the options, and is told only when it differs.
    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return bool(popup_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override { Show(); }

protected:
    void Awake() override { ShowCaption(); }
    void OnDisable() override;

private:
    void ShowCaption();
    engine::Object& AddPopup();
    float AddRows(engine::Object& content);
    void PlaceList(RectTransform& list, float height) const;

    std::vector<std::string> options_;
    int value_ = 0;
    engine::Ref<engine::Object> popup_;
};

}  // namespace ui
