#pragma once

#include "engine/scene/Component.h"

/// The privacy entry of a settings screen: the consent service's privacy options, California's opt-out, or neither.
class ShowCCPAOrUMP : public engine::Component {
public:
    engine::Ref<engine::Object> _doNotSellMyDataButton, _privacyOptionsButton;

    void OpenPrivacyOptionsSettings() {}
    void OpenDoNotSellMyDataSettings() { AskCalifornian(SetCCPATracking); }

    /// Opens the California dialog, and tells `setTracking` whether the player may still be tracked.
    static void AskCalifornian(void (*setTracking)(bool value));
    /// Opting out goes on to a dialog that quits the game.
    static void SetCCPATracking(bool value);
    static void QuitApp();

private:
    void Awake() override;
};
