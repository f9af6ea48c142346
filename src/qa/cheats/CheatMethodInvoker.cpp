/*
 * Lists the registered cheat methods and runs them by GUID. GetAllCheatMethods describes each
 * usable method as a CheatMethodInfo; GetInvokeInfo combines such an entry with arguments into a
 * CheatMethodInvokeInfo, whose values are held as text so that it can travel as JSON; Invoke looks
 * the GUIDs up again, parses the texts back into values and makes the call. A request therefore
 * holds no pointer into the registry, and one that came from a server runs the same way as one
 * made here.
 */
#include "qa/cheats/CheatMethodInvoker.h"

#include <algorithm>
#include <stdexcept>

namespace VeloFramework::Cheats {

using engine::Json;

// The method is sought only within the class found first, so a method GUID paired with another
// class's GUID throws. The internal flag is the caller's and is not compared with the method's
// attribute.
CheatMethodInfo::CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal) {
    const CheatClass* type = CheatSystemUtility::GetClassByGuid(classGuid);
    if (!type) throw std::invalid_argument("There's no Cheat Class with the GUID " + std::string(classGuid));
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*type, methodGuid);
    if (!method)
        throw std::invalid_argument("There's no Cheat Method in the class " + type->name + " with the GUID " +
                                    std::string(methodGuid));
    Initialize(*type, *method, isInternal);
}

void CheatMethodInfo::Initialize(const CheatClass& type, const CheatMethod& method, bool internal) {
    classGUID = type.attribute.GUID();
    className = type.name;
    classDescription = type.attribute.Description();
    methodGUID = method.attribute.GUID();
    methodName = method.name;
    methodDescription = method.attribute.Description();
    isInternal = internal;
    parameters.clear();
    // The registry holds no default values, so hasDefaultValue stays false and defaultValue empty.
    for (const CheatParameter& parameter : method.parameters)
        parameters.push_back({parameter.fullType, parameter.shortType, parameter.name});
}

Json CheatMethodInfo::ParameterInfo::ToJson() const {
    return Json::Object({{"internalType", internalType},
                         {"type", type},
                         {"name", name},
                         {"hasDefaultValue", hasDefaultValue},
                         {"defaultValue", defaultValue}});
}

Json CheatMethodInfo::ToJson() const {
    return Json::Object({{"classGUID", classGUID},
                         {"className", className},
                         {"classDescription", classDescription},
                         {"methodGUID", methodGUID},
                         {"methodName", methodName},
                         {"methodDescription", methodDescription},
                         {"isInternal", isInternal},
                         {"parameters", parameters}});
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid,
                                             const std::vector<CheatValue>& arguments)
    : classGUID(std::move(classGuid)), methodGUID(std::move(methodGuid)), parameters(GetArguments(arguments)) {}

std::vector<CheatMethodInvokeInfo::ParameterInfo> CheatMethodInvokeInfo::GetArguments(
    const std::vector<CheatValue>& arguments) {
    std::vector<ParameterInfo> texts;
    // The type name goes along with the text because the text alone is ambiguous: "1" could be a
    // number or a string.
    for (const CheatValue& argument : arguments)
        texts.push_back({std::string(CheatTypeOf(argument)), CheatValueText(argument)});
    return texts;
}

std::vector<CheatValue> CheatMethodInvokeInfo::GetArgumentObjects() const {
    std::vector<CheatValue> values;
    for (const ParameterInfo& parameter : parameters) values.push_back(parameter.GetValue());
    return values;
}

CheatMethodInvokeInfo::ParameterInfo CheatMethodInvokeInfo::ParameterInfo::FromJson(const Json& json) {
    // A missing type or value is read as empty text, not reported as an error.
    return {json.Get("type", ""), json.Get("value", "")};
}

Json CheatMethodInvokeInfo::ParameterInfo::ToJson() const { return Json::Object({{"type", type}, {"value", value}}); }

CheatMethodInvokeInfo CheatMethodInvokeInfo::FromJson(const Json& json) {
    CheatMethodInvokeInfo info;
    json.Read("classGUID", info.classGUID);
    json.Read("methodGUID", info.methodGUID);
    json.Read("parameters", info.parameters);
    return info;
}

Json CheatMethodInvokeInfo::ToJson() const {
    return Json::Object({{"classGUID", classGUID}, {"methodGUID", methodGUID}, {"parameters", parameters}});
}

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> listing;
    for (const CheatClass& type : CheatSystemUtility::GetAllCheatClasses())
        for (const CheatMethod& method : type.methods)
            if (std::ranges::all_of(method.parameters,
                                    [](const CheatParameter& p) { return IsSupportedCheatType(p.fullType); }))
                listing.emplace_back(type, method, method.attribute.IsInternal());
    return listing;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                                        const std::vector<CheatValue>& arguments) {
    return {methodInfo.classGUID, methodInfo.methodGUID, arguments};
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& methodInvokeInfo) {
    const CheatClass* type = methodInvokeInfo.GetClassType();
    // An unknown GUID ends the call silently here, unlike in the CheatMethodInfo constructor,
    // which throws.
    const CheatMethod* method =
        type ? CheatSystemUtility::GetMethodInfoByGuid(*type, methodInvokeInfo.methodGUID) : nullptr;
    if (!method) return;
    const std::vector<CheatValue> values = methodInvokeInfo.GetArgumentObjects();
    // The count must match because the registered call reads one value per parameter by index
    // without checking the size: one value for a two-parameter method would read past the end.
    // Types are not compared here; a value of the wrong type becomes the parameter's zero value
    // inside the call.
    if (values.size() == method->parameters.size()) method->call(values);
}

}  // namespace VeloFramework::Cheats
