#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// Holds the macro being recorded, or the last one, until the next recording starts. It is not stored.
class SaveReplayInputs : public engine::Component {
public:
    static inline engine::Ref<SaveReplayInputs> Instance;

    std::string replayAsString;
    /// When the recording began, by the framework clock; an upload carries it.
    engine::DateTime creationTime;

    const std::string& GetReplayAsString() const { return replayAsString; }
    /// Throws std::runtime_error "Macro is Empty" when there is none.
    const std::string& GetCurrentMacro() const;
    void ClearReplayMacro() { replayAsString.clear(); }
    bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
    void WriteReplayMacroAsString(const std::string& text) { replayAsString = text; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
