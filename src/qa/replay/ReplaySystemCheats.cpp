/*
 * Offers the replay tool as cheats: Registration describes the class and ties each cheat to a
 * static function, which acts on the reader or the recorder through its Instance. Each use of an
 * Instance is guarded, so a cheat run without that component plays or records nothing.
 */
#include "qa/replay/ReplaySystemCheats.h"

#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaNotices.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/WriteReplayInputs.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

using ::VeloFramework::Cheats::CheatClass;
using ::VeloFramework::Cheats::CheatsManager;
using ::VeloFramework::Cheats::Method;

CheatClass ReplaySystemCheats::Registration() {
    // Each Method joins an id and a label with a function's name, its address and the names of its
    // parameters. The two cheats that take an argument list one name and the others none, so the
    // list has to change along with the signatures.
    return {
        {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
         "Contains the cheats for any Veloframework based game / CRUD Replay System"},
        "ReplaySystemCheats",
        {Method({"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File", true},
                "ExecuteMacro", &ExecuteMacro, {"macro"}),
         Method({"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File", true},
                "DownloadAndExecuteMacro", &DownloadAndExecuteMacro, {"idMacro"}),
         Method({"00D14622-AEF0-4316-97C3-564EC40B1314",
                 "StartRecordingInputs: Start Record and Write inputs to Text File", true},
                "StartRecordingInputs", &StartRecordingInputs),
         Method({"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
                 "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true},
                "StopRecordingAndUpload", &StopRecordingAndUpload),
         Method({"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true}, "CancelRecording",
                &CancelRecording)}};
}

// The argument is the macro's text itself, lines parted by line feeds, and not a path to a file.
void ReplaySystemCheats::ExecuteMacro(std::string macro) {
    if (ReadReplayInputs::Instance) ReadReplayInputs::Instance->StartReadingFile(macro);
}

void ReplaySystemCheats::DownloadAndExecuteMacro(int idMacro) {
    CheatsManager::DownloadMacro(
        idMacro,
        {ReadReplayInputs::Instance, [](const ::VeloFramework::Cheats::Replies::Macro& macro) {
             ::VeloFramework::Cheats::ShowLongToast("The Macro " + std::to_string(macro.idMacro) + " is Playing...");
             // Looked up again because the reply may come later, when the reader known at the
             // request could be gone.
             if (ReadReplayInputs::Instance) ReadReplayInputs::Instance->StartReadingFile(macro.macro);
         }});
}

// Starts the recorder without the panel's ChangeButton, so the panel's isRecording stays as it
// was.
void ReplaySystemCheats::StartRecordingInputs() {
    if (WriteReplayInputs::Instance) WriteReplayInputs::Instance->StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    if (ReadReplayInputs::Instance) ReadReplayInputs::Instance->StopReadingFile();
}

// Ends recording by the same StopRecording call that the panel's stop button makes.
void ReplaySystemCheats::CancelRecording() {
    if (WriteReplayInputs::Instance) WriteReplayInputs::Instance->StopRecording();
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
