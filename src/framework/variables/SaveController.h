#pragma once

#include <deque>
#include <map>

#include "engine/core/Resettable.h"
#include "framework/variables/Collection.h"

namespace Velomark::VeloFramework {

/// The variables' definitions, and in memory the player's values of them. Where ids repeat, the first counts.
class SaveController {
public:
    /// Milliseconds from the last write of a burst until the values are stored.
    static constexpr int saveVarTimer = 3000;
    /// A value has changed since they were last stored.
    static inline engine::Resettable<bool> dirty;
    static void StopSaveTimer();

    SaveController() = default;
    explicit SaveController(const engine::Json& asset);

    std::deque<VariableBase> Variables;
    CollectionController Collections;

    VariableBase* GetVariable(engine::Guid id);
    /// By the id exactly as its definition spells it.
    VariableBase* GetVariable(std::string_view idText);
    bool ExistVariable(engine::Guid id) { return GetVariable(id) != nullptr; }
    bool ExistVariable(std::string_view idText) { return GetVariable(idText) != nullptr; }
    /// Empty when there is no such variable.
    engine::Guid GetVariableID(std::string_view collectionName, std::string_view variableName);
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    std::vector<engine::Guid> VariablesIDFromOwner(VarOwner owner);

    MaybeText GetVariableValue(engine::Guid id) const;
    /// Takes any id and any text, and raises no change event.
    void SetVariableValue(engine::Guid id, MaybeText text);

    const std::vector<UserVariableBase>& Values() const { return UserValuesCollection; }
    void ReplaceValues(std::vector<UserVariableBase> values);

private:
    void IndexDefinitions();

    std::map<engine::Guid, size_t> VariablesId;
    std::map<std::string, size_t, std::less<>> VariablesStringId;
    std::vector<UserVariableBase> UserValuesCollection;
    std::map<engine::Guid, size_t> UserValuesCollectionID;
};

}  // namespace Velomark::VeloFramework
