/*
 * Finds cheat classes and methods by GUID with linear searches through one shared table, returning
 * null when nothing matches.
 */
#include "qa/cheats/CheatRegistry.h"

#include "engine/core/Strings.h"

namespace VeloFramework::Cheats {

const std::vector<CheatClass>& CheatSystemUtility::GetAllCheatClasses() {
    // Built once, at the first call, and not changed afterwards, so the pointers that the lookups
    // return stay valid until the program ends.
    static const std::vector<CheatClass> table = RegisteredCheatClasses();
    return table;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    for (const CheatClass& type : GetAllCheatClasses())
        if (engine::EqualsIgnoreCase(type.attribute.GUID(), guid)) return &type;
    return nullptr;
}

const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& type, std::string_view guid) {
    for (const CheatMethod& method : type.methods)
        if (engine::EqualsIgnoreCase(method.attribute.GUID(), guid)) return &method;
    return nullptr;
}

}  // namespace VeloFramework::Cheats
