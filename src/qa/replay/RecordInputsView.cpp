/*
 * Runs the replay tool's panel and the dragging of its frame. Button clicks drive
 * WriteReplayInputs to record, SaveReplayInputs supplies the finished text for an upload, and a
 * downloaded macro goes straight to ReadReplayInputs. Playback reports back through the OnReading
 * event, which hides the panel's parts until it ends. DragAndDropUI shares the recorder's
 * IsWriteAllowed flag: a finger going down clears it, and lifting it or ending the drag restores
 * it.
 */
#include "qa/replay/RecordInputsView.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaNotices.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

using ::VeloFramework::Cheats::CheatsManager;

void RecordInputsView::Awake() {
    timer->SetText("0:00");
    uploadMacroButton->onClick.Add(this, [this] { SendAndUploadMacro(); });
    downloadMacroButton->onClick.Add(this, [this] { DownloadMacro(); });
    cancelMacroButton->onClick.Add(this, [this] { CancelMacro(); });
    recButton->onClick.Add(this, [this] {
        StartRecording();
        ChangeButton();
    });
    stopRectButton->onClick.Add(this, [this] {
        StopRecording();
        ChangeButton();
    });
    saveReplay->SetActive(false);
    // Agrees with isRecording starting as false, so the first ChangeButton brings the stop button
    // up.
    stopRectButton->GetObject().SetActive(false);
}

void RecordInputsView::OnEnable() {
    ReadReplayInputs::OnReading->Add(this, [this](bool reading) { OnReading(reading); });
}
void RecordInputsView::OnDisable() {
    ReadReplayInputs::OnReading->Remove(this);
    // Closing the keyboard also writes its display text into the field, so what was typed is kept.
    if (VirtualKeyBoard* keyboard = VirtualKeyBoard::Find(); keyboard && keyboard->isShowing) keyboard->HideKeyBoard();
}

void RecordInputsView::OnReading(bool isReading) {
    // Comes back after any playback, even when nothing was recorded; SendAndUploadMacro checks for
    // the empty macro itself.
    saveReplay->SetActive(!isReading);
    recUI->SetActive(!isReading);
    topMenu->SetActive(!isReading);
}

void RecordInputsView::Update() {
    if (WriteReplayInputs::Instance) timer->SetText(WriteReplayInputs::Instance->GetActualTimer());
}

void RecordInputsView::StartRecording() {
    if (WriteReplayInputs::Instance) WriteReplayInputs::Instance->StartRecording();
    saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    if (WriteReplayInputs::Instance) WriteReplayInputs::Instance->StopRecording();
    saveReplay->SetActive(true);
}

void RecordInputsView::ChangeButton() {
    // Flipped, not set, while StartRecording and StopRecording leave the flag alone. Each start or
    // stop from the buttons therefore needs exactly one call, or the buttons show the reverse of
    // what the recorder does.
    isRecording = !isRecording;
    recButton->GetObject().SetActive(!isRecording);
    menuMacros->SetActive(!isRecording);
    stopRectButton->GetObject().SetActive(isRecording);
}

void RecordInputsView::SendAndUploadMacro() {
    if (!SaveReplayInputs::Instance) return;
    const SaveReplayInputs& holder = *SaveReplayInputs::Instance;
    if (holder.IsReplayMacroEmpty()) {
        ::VeloFramework::Cheats::ShowToast("Macro is Empty");
        return engine::log::Error("Macro is Empty");
    }
    const std::string& macro = holder.GetReplayAsString();
    CheatsManager::UploadMacro(userName->GetText(), descriptionFile->GetText(), macro, holder.creationTime,
                               {this, [](int id) {
                                    ::VeloFramework::Cheats::ShowDialog(
                                        "Server Message", "The Uploaded Macro ID is: " + std::to_string(id), {{"Ok"}});
                                }});
}

void RecordInputsView::DownloadMacro() {
    const std::optional<int> id = engine::ParseInt(macroId->GetText());
    if (!id) return engine::log::Warning("A macro id is a whole number: {}", macroId->GetText());
    CheatsManager::DownloadMacro(*id, {this, [this](const ::VeloFramework::Cheats::Replies::Macro& macro) {
                                           ::VeloFramework::Cheats::ShowLongToast(
                                               "The Macro " + std::to_string(macro.idMacro) + " is Playing...");
                                           // Done first because StartReadingFile plays the first
                                           // action before it returns, and a virtual tap should
                                           // not meet this panel.
                                           GetObject().SetActive(false);
                                           if (ReadReplayInputs::Instance)
                                               ReadReplayInputs::Instance->StartReadingFile(macro.macro);
                                       }});
}

// Copies isWriting instead of setting true, so touching the frame while nothing is recorded does
// not let writing begin. Calling it twice does no harm, which matters because both the lift and
// the end of a drag lead here.
void DragAndDropUI::Resume() {
    if (WriteReplayInputs::Instance)
        WriteReplayInputs::Instance->IsWriteAllowed = WriteReplayInputs::Instance->isWriting;
}

void DragAndDropUI::OnPointerDown(const ui::PointerEvent&) {
    if (WriteReplayInputs::Instance) WriteReplayInputs::Instance->IsWriteAllowed = false;
}

void DragAndDropUI::OnPointerUp(const ui::PointerEvent&) { Resume(); }
void DragAndDropUI::OnEndDrag(const ui::PointerEvent&) { Resume(); }

void DragAndDropUI::OnDrag(const ui::PointerEvent& event) {
    auto* rect = Get<ui::RectTransform>();
    const ui::Canvas* canvas = ui::Canvas::Of(GetObject());
    if (!rect || !canvas) return;
    // Follows the finger, but only so far that the frame stays on the screen.
    const engine::Rect frame = rect->ScreenRect();
    // On a screen 1000 pixels wide, a frame from 700 to 900 may move by -700 to 100, so a delta of
    // 150 becomes 100. The frame has to fit on the screen, or the lower bound passes the upper
    // one.
    const engine::Vec2 step = glm::clamp(event.delta, -frame.min, engine::Screen().Size() - frame.max);
    // Pixels become world units as the difference of two converted points, which cancels the
    // canvas's own offset.
    const engine::Vec2 moved = canvas->ScreenToWorld(frame.min + step) - canvas->ScreenToWorld(frame.min);
    GetObject().SetPosition(engine::Vec2(GetObject().Position()) + moved);
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
