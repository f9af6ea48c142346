/*
 * Applies batches of remote changes, written as JSON, to persistent variables. The text is parsed
 * into a list of operations, each target is looked up by its GUID, and the new text is worked out
 * and written through the definition, so change events are raised as for local writes. An
 * operation that cannot be applied is logged and the rest still run.
 */
#include "engine/core/Log.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {

SaveManager::OperationOnVariable SaveManager::OperationOnVariable::FromJson(const engine::Json& json) {
    return {json.Get("idVariable", ""), json.Get("value", ""), json.Get("operation", VarOperations::Assign)};
}

bool SaveManager::JSONAssimilation(std::string_view json) {
    OperationsOnVariables batch;
    return engine::Guard([&] { engine::Json::Parse(json, "remote operations").Read("Variables", batch.Variables); }) &&
           VariablesAssimilation(batch.Variables);
}

bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
    for (const OperationOnVariable& operation : operations) {
        if (VariableBase* definition = GetPersistentVariableBase(operation.guidVariable().value_or(engine::Guid()))) {
            ApplyOperation(*definition, operation);
        } else {
            engine::log::Warning("No variable has the id '{}'", operation.idVariable);
        }
    }
    // ApplyOperation's result is not counted, so true does not mean that each operation took
    // effect.
    return true;
}

bool SaveManager::ApplyOperation(VariableBase& definition, const OperationOnVariable& operation) {
    const VarOperations code = operation.operation;
    const std::string current = definition.Value().value_or("");
    engine::log::Info("{} {} {}", NameOf(code), PersistentTypeData::NameOf(definition.IdType()), current);

    // These two come before CanCalculate, which accepts only codes from Negation up. They parse
    // nothing, so they work for text variables too.
    if (code == VarOperations::Assign || code == VarOperations::Reset) {
        definition.SetText(code == VarOperations::Assign ? operation.value : definition.DefaultValue());
        return true;
    }
    if (!CanCalculate(code, definition.IdType())) {
        engine::log::Warning("Invalid operation for variable type");
        return false;
    }
    // An Int holding "7" with Addition and "5" gives "12".
    const MaybeText result = Calculate(code, definition.IdType(), current, operation.value);
    if (!result) {
        engine::log::Error("{} of '{}' and '{}' gives no value for {}", NameOf(code), current, operation.value,
                           definition.FullPath());
        return false;
    }
    definition.SetText(result);
    return true;
}

}  // namespace Velomark::VeloFramework
