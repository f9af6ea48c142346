/*
 * Registers three sample cheats and shows a caller's way to them through `CheatMethodInvoker`.
 * `TestCheatsSample` fetches the listing, finds a method by its GUID, builds invoke requests from
 * it and runs them. The listing is logged as JSON as long as `exportedJson` is unset.
 */
#include "qa/cheats/TestCheatsDefinition.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace VeloFramework::Cheats::Tests {
namespace {

// Shared by `Registration` and `InvokeMethod`, so the search finds the method however it is named
// or placed.
constexpr const char* kWithParametersGuid = "224A15E3-1B11-46D4-A023-470ACC06A238";

}  // namespace

// The names in the last list follow the order of the C++ parameters: "integer" first, then "text".
CheatClass TestCheatsDefinition::Registration() {
    return {{"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"},
            "TestCheatsDefinition",
            {Method({"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description", false}, "DoSomethingA",
                    &DoSomethingA),
             Method({"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description", false}, "DoSomethingB",
                    &DoSomethingB),
             Method({kWithParametersGuid, "Do Something With Parameters A Description", false},
                    "DoSomethingWithParametersA", &DoSomethingWithParametersA, {"integer", "text"})}};
}

void TestCheatsDefinition::DoSomethingA() { engine::log::Error("AAA"); }
void TestCheatsDefinition::DoSomethingB() { engine::log::Error("BBB"); }
void TestCheatsDefinition::DoSomethingWithParametersA(int integer, std::string text) {
    engine::log::Error("AAA with parameters int: {}, string: {}", integer, text);
}

ImportedCheatMethodsData ImportedCheatMethodsData::FromJson(const engine::Json& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    ImportedCheatMethodsData data;
    json.Read("methods", data.methods);
    return data;
}

void TestCheatsSample::GetMethodsInfo() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    // Tests whether a value is set, not its content: an empty string also turns the logging off.
    if (!exportedJson) LogListing();
}

void TestCheatsSample::InvokeMethod() {
    // Takes a fresh listing, so `GetMethodsInfo` need not have run first.
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    // The sample that takes a number and a text, wherever other classes put it in the listing.
    const auto sample = std::ranges::find_if(
        methodsInfo, [](const CheatMethodInfo& method) { return method.methodGUID == kWithParametersGuid; });
    // Without the sample, the earlier invoke requests stay as they were and nothing runs.
    if (sample == methodsInfo.end()) return;
    // The arguments go in parameter order, number then text. Both requests are built before either
    // one runs.
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(*sample, {130, std::string("Hola prro")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(*sample, {214341, std::string("Tobug prro")});
    if (!exportedJson) LogListing();
    CheatMethodInvoker::Invoke(*methodInvokeInfoA);
    CheatMethodInvoker::Invoke(*methodInvokeInfoB);
}

void TestCheatsSample::LogListing() const {
    engine::log::Error(engine::Json(ExportedCheatMethodsData{methodsInfo}).Dump(2));
}

}  // namespace VeloFramework::Cheats::Tests
