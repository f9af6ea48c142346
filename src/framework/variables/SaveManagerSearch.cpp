/*
 * Lists persistent variables by full path, either those whose names match a typed key or all of
 * them with their ids. Both queries walk the same flattened list of definitions, which can be
 * narrowed to one C++ type, and read no stored values.
 */
#include "engine/core/Strings.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {
namespace {

/// Collection by collection.
std::vector<VariableBase*> DefinitionsOfType(std::optional<std::type_index> type) {
    std::vector<VariableBase*> definitions;
    // Without a type nothing is filtered out. A kind with no C++ type has an empty DataType and so
    // fails any filter that is given.
    for (const Collection& collection : SaveManager::SaveScritableFile().Collections.Collections)
        for (VariableBase* definition : collection.GetListVariables())
            if (!type || definition->DataType() == type) definitions.push_back(definition);
    return definitions;
}

}  // namespace

std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                     std::optional<std::type_index> type) {
    // Case is ignored. "am" is found in "Name" at position 1, so it matches only when
    // CoincideOnlyAtStart is false. An empty text is found at 0 and matches every name.
    const auto matches = [&](std::string_view name, std::string_view text) {
        const size_t position = engine::ToLower(name).find(engine::ToLower(text));
        return CoincideOnlyAtStart ? position == 0 : position != std::string::npos;
    };
    const std::vector<std::string> parts = engine::Split(key, ':');
    // "user:na" asks for collection "user" in full and a name matching "na". With ":na" the first
    // part is empty, so the whole key, colon included, is sought in both names.
    const bool namesCollection = parts.size() == 2 && !parts[0].empty();

    std::vector<std::string> results;
    for (const VariableBase* definition : DefinitionsOfType(type)) {
        const std::string &collection = definition->NameCollection(), &name = definition->NameVariable();
        const bool isMatch = namesCollection ? engine::EqualsIgnoreCase(collection, parts[0]) && matches(name, parts[1])
                                             : matches(collection, key) || matches(name, key);
        if (isMatch) results.push_back(definition->FullPath());
    }
    return results;
}

std::map<std::string, std::string> SaveManager::GetAllVariablesKeys(std::optional<std::type_index> type) {
    std::map<std::string, std::string> keys;
    // When two definitions share a path, try_emplace keeps the id of the first.
    for (const VariableBase* definition : DefinitionsOfType(type))
        keys.try_emplace(definition->FullPath(), definition->IdVariable().ToString());
    return keys;
}

}  // namespace Velomark::VeloFramework
