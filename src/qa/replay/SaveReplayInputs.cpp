/*
 * Takes the texts the recorder raises while this component is enabled; each replaces the whole
 * macro, so an event has to carry everything recorded so far.
 */
#include "qa/replay/SaveReplayInputs.h"

#include <stdexcept>

#include "qa/replay/WriteReplayInputs.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

const std::string& SaveReplayInputs::GetCurrentMacro() const {
    if (replayAsString.empty()) throw std::runtime_error("Macro is Empty");
    // This refers to the live member, so the next event changes what the caller sees.
    return replayAsString;
}

void SaveReplayInputs::Awake() {
    Instance = this;
    ClearReplayMacro();
}

void SaveReplayInputs::OnEnable() {
    WriteReplayInputs::OnWritingInputs->Add(this, [this](const std::string& text) { WriteReplayMacroAsString(text); });
}

void SaveReplayInputs::OnDisable() { WriteReplayInputs::OnWritingInputs->Remove(this); }

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
