#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The reminders that call an absent player back, with their texts from "reminders.json".
void AddReminders(const HubParts& parts);

}  // namespace scenes
