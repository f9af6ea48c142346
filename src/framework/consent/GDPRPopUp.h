#pragma once

#include "engine/scene/Component.h"

/// The consent notice, in one layout for each way of holding the device. Both are inactive until it is shown.
class GDPRPopUp : public engine::Component {
public:
    engine::Ref<engine::Object> GDPRChildPortrait, GDPRChildLandscape;

    static bool WasAccepted();

    /// Shows or hides the layout that fits the screen.
    void SetGDPRStatus(bool value);
    bool IsGDPROn() const { return GDPRChildPortrait->ActiveSelf() || GDPRChildLandscape->ActiveSelf(); }
    void AcceptAndKill();
};
