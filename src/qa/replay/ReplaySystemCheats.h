#pragma once

#include <string>

#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatRegistry.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// The replay tool's cheats: play a macro given or downloaded, and start or stop the recorder.
class ReplaySystemCheats : public ::VeloFramework::Cheats::CheatDefinition {
public:
    static ::VeloFramework::Cheats::CheatClass Registration();

    static void ExecuteMacro(std::string macro);
    static void DownloadAndExecuteMacro(int idMacro);
    static void StartRecordingInputs();
    /// Ends the playback of a macro.
    static void StopRecordingAndUpload();
    static void CancelRecording();
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
