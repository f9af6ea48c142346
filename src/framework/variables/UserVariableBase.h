#pragma once

#include <vector>

#include "engine/core/Guid.h"
#include "framework/variables/PersistentTypeData.h"

namespace Velomark::VeloFramework {

/// One stored value.
struct UserVariableBase {
    std::string idVariable;
    MaybeText value;

    /// Empty when the text is not a GUID.
    engine::Guid IdVariable() const { return engine::Guid::Parse(idVariable).value_or(engine::Guid()); }
    void SetIdVariable(engine::Guid id) { idVariable = id.ToString(); }
    int CompareTo(const UserVariableBase& other) const { return idVariable.compare(other.idVariable); }
};

/// The stored form of the values: `[{"value":"12","IdVariable":"3d69df4e-..."}]`.
std::string WriteValuePairs(const std::vector<UserVariableBase>& pairs);
/// None when the text is not of that form.
std::optional<std::vector<UserVariableBase>> ReadValuePairs(std::string_view text);

}  // namespace Velomark::VeloFramework
