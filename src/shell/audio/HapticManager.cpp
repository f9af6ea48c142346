/*
 * Turns away values outside the enum before it looks at the vibration setting.
 */
#include "shell/audio/HapticManager.h"

#include "engine/ports/Device.h"
#include "shell/save/SaveManager.h"

void HapticManager::Play(Type type) {
    const bool isKnown = type >= Light && type <= Heavy;
    if (isKnown && SaveManager::data->settingData.vibrate) engine::ThisDevice().Vibrate();
}
