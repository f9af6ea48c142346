#pragma once

#include "engine/ui/Image.h"
#include "framework/popups/AlertPopup.h"

namespace Velomark::CentrilizedManager {

/// Hears that a notification has shown for its time.
class IPopupHandler : public engine::Tracked {
public:
    virtual void OnPopupFinish() = 0;
};

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

struct NotificationData {
    std::string localizedText;
    engine::Sprite icon;
    float waitTime = 0;
    engine::Ref<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

/// An alert with an icon, which can hold its button back for a while or finish by itself.
class NotificationPopup : public AlertPopup {
public:
    engine::Ref<ui::Image> iconRenderer;
    engine::Ref<IPopupHandler> callerCommand;

    void Configure(const NotificationData& data);

private:
    engine::Routine WaitWithoutButton(float seconds, StoryAlertOpenMode mode);
};

}  // namespace Velomark::CentrilizedManager
