#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

/// The spotlight of every lesson: a dimming layer with a window over the one control that the player must press
/// next, and a press area in that window that runs the lesson's next step. While a tip is up the listed canvases
/// take no input, so the press area is the only thing that answers.
class TutorialMasking : public engine::Component {
public:
    /// The newest spotlight; every lesson does nothing without one.
    static inline engine::Ref<TutorialMasking> instance;

    /// The dimming layer.
    engine::Ref<engine::Object> maskObj;
    /// The highlight laid over the target; the dimming layer leaves its picture clear.
    engine::Ref<ui::Image> maskSelection;
    engine::Ref<ui::Button> maskButton;
    /// The highlight of a step that brings no sprite of its own.
    engine::Sprite defaultSprite;
    /// Switched off while a tip is up. The spotlight's own canvas is not among them.
    std::vector<engine::Ref<ui::GraphicRaycaster>> graphicRaycasterList;
    bool raycastDisabled = false;
    /// What a press runs; every step replaces it.
    engine::Action maskButtonAction;
    /// A hand beside the highlight, shown with each tip unless the step hides it.
    engine::Ref<engine::Object> pointer;

    /// Puts the spotlight on `target` and binds `action` to a press. With `hideMask` the press also ends the
    /// spotlight, after the action; without it the spotlight stays up for the next step of a chain. False, with a
    /// warning, when a part is missing: then nothing has changed.
    bool MaskTargetOnCanvas(ui::RectTransform* target, const engine::Sprite* newSprite, bool worldSpace, bool hideMask,
                            engine::Action action);
    void DisableRaycaster();
    void EnableRaycaster();
    void OnMaskButtonInput();

    /// A tip is up.
    bool IsShowing() const { return maskObj && maskObj->ActiveInHierarchy(); }
    /// Ends the spotlight without running anything, as a press on the last step would.
    void Hide();
    /// The highlight lies where its target shows; empty when there is no tip.
    ui::RectTransform* Target() const { return target_.Get(); }

private:
    void Awake() override;
    void LateUpdate() override;

    void ShapeHighlight(const ui::RectTransform& target, const engine::Sprite* newSprite);
    void PlaceOverUI(const ui::RectTransform& target);
    void PlaceOverWorld(const ui::RectTransform& target);
    void MatchScreenSize(const ui::RectTransform& target);
    void CentreHighlightOn(engine::Vec2 world);
    void KeepPointerOnScreen();

    engine::Ref<ui::RectTransform> target_;
    /// Where the scene put the hand; it only ever rises from there.
    std::optional<engine::Vec2> pointerRest_;
    bool targetInWorld_ = false, fitsTarget_ = false;
};
