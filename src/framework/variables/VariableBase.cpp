/*
 * Reads a variable's definition from JSON and links it to its value in the save file. The
 * definition holds only the default: reads and writes go to the shared store by GUID, and each
 * write then raises the change event. Values of another kind are converted first and end in the
 * same write.
 */
#include "framework/variables/VariableBase.h"

#include "engine/core/Log.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {

VariableBase::VariableBase(const engine::Json& definition)
    : idVariable(definition.Get<std::string>("idVariable")),
      nameVariable(definition.Get<std::string>("nameVariable")),
      description(definition.Get("description", "")),
      nameCollection(definition.Get<std::string>("nameCollection")),
      owner(definition.Get("owner", VarOwner::System)),
      idType(definition.Get<TypeData>("idType")) {
    // A missing default stays none, which differs from an empty text.
    if (definition.Has("defaultValue")) defaultValue = definition.Get<std::string>("defaultValue");
    const auto guid = engine::Guid::Parse(idVariable);
    // Each access to the store goes by guid_, so an unreadable id is reported here, while the
    // definition loads.
    if (!guid) definition["idVariable"].Fail("expected a GUID");
    guid_ = *guid;
}

Collection* VariableBase::Collection() const {
    return SaveManager::SaveScritableFile().Collections.GetCollection(nameCollection);
}

bool VariableBase::saved() const { return SaveManager::SaveScritableFile().GetVariableValue(guid_).has_value(); }

MaybeText VariableBase::Value() const {
    const MaybeText stored = SaveManager::SaveScritableFile().GetVariableValue(guid_);
    // An empty stored text still counts as stored; only none falls back to the default.
    return stored ? stored : defaultValue;
}

void VariableBase::SetText(MaybeText text) {
    SaveManager::SaveScritableFile().SetVariableValue(guid_, std::move(text));
    // Raised after the store is changed, so a handler that calls Value sees the new state.
    ChangeVariableEvent.Invoke();
}

void VariableBase::WarnUnreadable(const std::string& text) const {
    engine::log::Warning("The text '{}' of {} cannot be read as the type asked for", text, FullPath());
}

// Called only when the value's type is not the definition's kind, hence a warning even if the
// conversion worked. A refused value stores nothing and raises no event.
void VariableBase::SetConverted(const std::optional<PersistentTypeData::Plain>& value) {
    engine::log::Warning("The type dont match in {}", nameVariable);
    if (value) {
        SetText(PersistentTypeData::PlainText(*value));
    } else {
        engine::log::Error("Invalid Cast in {}!!!", nameVariable);
    }
}

}  // namespace Velomark::VeloFramework
