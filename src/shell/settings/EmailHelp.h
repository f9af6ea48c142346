#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Drafts a mail to support, with a few facts about the device, in the player's mail program.
class EmailHelp : public engine::Component {
public:
    /// Does nothing for a minor.
    void SendEmail() const;
    /// A mail link has no "+" for a space, so spaces become "%20".
    static std::string MyEscapeURL(std::string_view url);
};
