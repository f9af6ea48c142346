#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "qa/popup/CheatsController.h"

namespace VeloFramework::Cheats {

/// The QA popup's clock section: the device's time beside the framework clock's, which it moves by days and hours.
class TimeCheatsUISection : public CheatsUISection {
public:
    engine::Ref<ui::Text> currentTimeText, overwrittenTimeText;
    engine::Ref<ui::InputField> daysInputField, hoursInputField;
    engine::Ref<ui::Button> overwriteTimeButton, resetTimeButton, reloadSceneButton;

    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    /// Starts the game part again from its boot scene, as a return after a long absence does.
    virtual void OnReloadSceneButtonClick();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

/// A line of the framework clock's time and the testers' offset, for a corner of the screen.
class TimeDebug : public engine::Component {
public:
    engine::Ref<ui::Text> DateTimeUI, DateTime;
    engine::Ref<ui::InputField> OverwritenHours;
    engine::Ref<ui::Toggle> checkTimer;

    /// Sets the offset to the input's whole hours; other text is ignored.
    void OverwriteHours();
    void ShowTimer(bool value);
    /// "2030/01/01 12:00:00 (+02:00:00)".
    static std::string Line();

private:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace VeloFramework::Cheats
