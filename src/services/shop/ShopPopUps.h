#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Two small popups of the cash shop's panel.

/// The gold that the offerwall credited; a touch anywhere claims it and closes the popup.
class OfferwallReward : public engine::Component {
public:
    engine::Ref<ui::Button> block;
    engine::Ref<ui::Text> amountTMP;

    void Show(int goldAmount);
    void Hide() { GetObject().SetActive(false); }

private:
    void Start() override;
};

/// An icon and a few words about it; a touch anywhere closes it.
class InformationPopUp : public engine::Component {
public:
    engine::Ref<ui::Button> block;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> descriptionTMP;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void Populate(const engine::Sprite& iconSprite, const std::string& description);

private:
    void Start() override;
};
