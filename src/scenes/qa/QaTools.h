#pragma once

#include "scenes/theme/Layout.h"

class SettingsManager;
class Velo;

namespace scenes {

/// The framework's QA manager and the testers' overlays, on the hub that lasts for the whole process.
void AddQaTools(engine::Object& hub, Velo& velo);
/// The game's cheat panel and its on-screen log, for a development build.
void AddCheatPanel(engine::Object& hub);
/// The QA popup's variable editor, as one of its sections.
void AddVariablesSection(theme::Node sections, float height);
/// The QA popup's snapshot list, as one of its sections.
void AddSnapshotSection(theme::Node sections, float height);
/// The QA popup's template, which the popup navigation loads by name.
void RegisterCheatsPopup();
/// The redeem-code field of the settings, shown from the save's second day on.
void AddRedeemField(SettingsManager& settings, theme::Node dialogRoot, theme::Node content);

}  // namespace scenes
