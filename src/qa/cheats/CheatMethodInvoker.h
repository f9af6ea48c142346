#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "qa/cheats/CheatRegistry.h"

namespace VeloFramework::Cheats {

/// What the QA popup lists of one cheat method.
struct CheatMethodInfo {
    struct ParameterInfo {
        std::string internalType, type, name;
        bool hasDefaultValue = false;
        std::string defaultValue;

        engine::Json ToJson() const;
    };

    std::string classGUID, className, classDescription;
    std::string methodGUID, methodName, methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;

    /// Throws std::invalid_argument when either GUID names nothing.
    CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal);
    CheatMethodInfo(const CheatClass& type, const CheatMethod& method, bool isInternal) {
        Initialize(type, method, isInternal);
    }

    engine::Json ToJson() const;

private:
    void Initialize(const CheatClass& type, const CheatMethod& method, bool internal);
};

/// A request to run one cheat method, as the QA popup makes it and as a remote cheat carries it in "Methods".
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::string type, value;

        /// See `ParseCheatValue`.
        CheatValue GetValue() const { return ParseCheatValue(type, value); }
        static ParameterInfo FromJson(const engine::Json& json);
        engine::Json ToJson() const;
    };

    std::string classGUID, methodGUID;
    std::vector<ParameterInfo> parameters;

    CheatMethodInvokeInfo() = default;
    /// Each argument travels as its type's full name and its text.
    CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid, const std::vector<CheatValue>& arguments);

    /// Each argument as its type's full name and its text.
    static std::vector<ParameterInfo> GetArguments(const std::vector<CheatValue>& arguments);
    const CheatClass* GetClassType() const { return CheatSystemUtility::GetClassByGuid(classGUID); }
    std::vector<CheatValue> GetArgumentObjects() const;

    static CheatMethodInvokeInfo FromJson(const engine::Json& json);
    engine::Json ToJson() const;
};

struct CheatMethodInvoker {
    /// Every cheat method whose parameters are all of the supported types, class by class.
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                               const std::vector<CheatValue>& arguments);
    /// Runs nothing when a GUID names nothing or the number of arguments is not the method's. The method's own
    /// failures reach the caller.
    static void Invoke(const CheatMethodInvokeInfo& methodInvokeInfo);
};

}  // namespace VeloFramework::Cheats
