#pragma once

// Small components that prepare a screen as it is made: by the screen's orientation, by the size of what holds them,
// and at the end of an animation. Each acts once.

#include "engine/motion/Animator.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/screen/Orientation.h"

class ChangeTransformDependingScreenOrientation : public engine::Component {
public:
    float scaleLandscape = 1, scalePortrait = 1;
    engine::Vec3 positionLandscape{}, positionPortrait{};

private:
    void Awake() override;
};

class ScaleRectTransformDependingScreenOrientation : public engine::Component {
public:
    float scaleLandscape = 1, scalePortrait = 1;

private:
    void Awake() override { GetObject().SetLocalScale(ByOrientation(scaleLandscape, scalePortrait)); }
};

/// Takes the place and size of one of two template rectangles.
class SetRectTransformDepedingScreenOrientation : public engine::Component {
public:
    engine::Ref<ui::RectTransform> setLandscape, setPortraitscape;

private:
    void Awake() override;
};

/// Makes its layout element as tall as the nearest rectangle from its grandparent up.
class AutoHeight : public engine::Component {
public:
    engine::Ref<ui::LayoutElement> layoutElementComponent;

private:
    void Start() override;
};

/// Fits a grid's cells to the rectangle that holds it: two columns in landscape, two rows in portrait.
class Calcule : public engine::Component {
public:
    engine::Ref<ui::GridLayout> Grid;

    static engine::Vec2 CellSize(engine::Vec2 area, engine::Vec2 spacing, ui::Insets padding, bool isLandscape);

private:
    void Start() override;
};

/// For an animation's last event: shows and hides objects, and then goes.
class AnimationEnd : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> turnOnOnEnd, turnOffOnEnd;

    void AnimationHasEnded();
};

/// Asks before the player is taken out of the game; the stored action stays for the next acceptance.
class OutOfAppPopup : public engine::Component {
public:
    engine::Ref<engine::Object> panel;

    void Show(engine::Action action);
    void Accept();
    void Cancel() { panel->SetActive(false); }

private:
    engine::Action callback;
};

class GoToWebsite : public engine::Component {
public:
    static void Go_to_website(const std::string& url);
};
