#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// The replay tool's panel: record and stop, then upload the macro with a name and a description, or download one
/// by its id and play it.
class RecordInputsView : public engine::Component {
public:
    engine::Ref<ui::Text> timer;
    engine::Ref<ui::Button> recButton, stopRectButton, uploadMacroButton, cancelMacroButton, downloadMacroButton;
    engine::Ref<engine::Object> saveReplay, menuMacros, recUI, topMenu;
    engine::Ref<ui::InputField> userName, descriptionFile, macroId;
    bool isRecording = false;

    void StartRecording();
    void StopRecording();
    void CancelMacro() { saveReplay->SetActive(false); }
    void ChangeButton();
    void SendAndUploadMacro();
    void DownloadMacro();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnReading(bool isReading);
};

/// The panel's frame, which a finger drags about the screen; touches on it are not recorded.
class DragAndDropUI : public engine::Component, public ui::PressHandler, public ui::DragHandler {
public:
    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    static void Resume();
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
