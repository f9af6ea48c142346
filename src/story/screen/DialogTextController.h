#pragma once

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "shell/content/LevelData.h"

/// The box of one speaker's lines. A tap anywhere finishes the line that is being typed, or else asks for the next.
class DialogTextController : public engine::Component {
public:
    using Dialog = LevelData::BookData::Level::GameMode1::Dialog;

    /// The speaker's position in the character catalogue.
    int characterIndex = 0;
    engine::Ref<ui::Text> nameTMP, messageTMP;
    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Typewriter> typewriter;
    /// As high as the message and the padding, up to `maxHeight` if that is above 0.
    engine::Ref<ui::RectTransform> panel;
    float padding = 50, maxHeight = 0;
    /// It has begun to type a line, and takes taps from now on.
    bool started = false;

    void ShowText(const std::vector<Dialog>& listDialog, int listDialogIndex, int dialogIndex);
    void SetTextAndAdjustSize(std::string_view message) const;
    /// Settles the box's layout now, and not at the end of the frame.
    static void ForceUpdate(const ui::Text& box);

private:
    void Start() override;
    void Update() override;

    void ShowSpeaker() const;
    engine::Routine Type(std::string message);

    engine::RoutineHandle _showRoutine;
    bool hasLine_ = false;
};
