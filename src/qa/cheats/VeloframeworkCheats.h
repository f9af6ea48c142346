#pragma once

#include <string>

#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatRegistry.h"

namespace VeloFramework::Cheats {

/// The cheats of every game on this framework: the QA popup, redeeming, the cheat server's device list, snapshot
/// downloads, the touch overlay and the two opt-out dialogs.
class VeloframeworkCheats : public CheatDefinition {
public:
    static CheatClass Registration();

    static void OpenCheatsPopup();
    static void RunCheat(std::string cheat, std::string parameter);
    /// A name without "@" is taken to be at the studio's mail domain.
    static void SubscribeUser(std::string email);
    /// Takes a key of six digits.
    static void VerifyUser(std::string key);
    static void DownloadSnapshot(std::string key);
    static void ShowPointers(bool withCross);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();

private:
    static bool IsSixDigitKey(const std::string& key);
    static void SetCCPATracking(bool value);
    static void SetGDPRTracking(bool value);
    static void ConfirmClosing();
};

}  // namespace VeloFramework::Cheats
