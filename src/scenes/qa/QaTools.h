#pragma once

#include "scenes/theme/Layout.h"

class SettingsManager;
class Velo;

namespace scenes {

/// The framework's QA manager and the testers' overlays, on the hub that lasts for the whole process.
void AddQaTools(engine::Object& hub, Velo& velo);
/// The QA popup's template, which the popup navigation loads by name.
void RegisterCheatsPopup();
/// The redeem-code field of the settings, shown from the save's second day on.
void AddRedeemField(SettingsManager& settings, theme::Node dialogRoot, theme::Node content);

}  // namespace scenes
