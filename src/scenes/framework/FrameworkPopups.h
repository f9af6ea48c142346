#pragma once

#include "engine/storage/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "scenes/theme/Layout.h"

namespace scenes {

/// The framework's popups that code loads by name from "Popups/": the quit question, a notification and the two privacy
/// centres.
void RegisterFrameworkPopups(engine::TemplateLibrary& library);

/// The settings' way into the privacy centre, which opens over `parent`.
ui::Button& AddPrivacyCentreLink(theme::Node links, engine::Object& parent);

}  // namespace scenes
