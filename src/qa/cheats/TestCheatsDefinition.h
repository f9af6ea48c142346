#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatRegistry.h"

namespace VeloFramework::Cheats::Tests {

/// Samples of cheat methods, with and without parameters. Each writes an error line, which stands out in the log.
class TestCheatsDefinition : public CheatDefinition {
public:
    static CheatClass Registration();

    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(int integer, std::string text);
};

/// The listing of the cheat methods, as it is exported for the cheat server's definitions.
struct ExportedCheatMethodsData {
    std::vector<CheatMethodInfo> methods;

    engine::Json ToJson() const { return engine::Json::Object({{"methods", methods}}); }
};

/// Requests to run cheat methods, as they come back from outside.
struct ImportedCheatMethodsData {
    std::vector<CheatMethodInvokeInfo> methods;

    static ImportedCheatMethodsData FromJson(const engine::Json& json);
    engine::Json ToJson() const { return engine::Json::Object({{"methods", methods}}); }
};

/// Shows how a game lists its cheat methods and runs one by request, through the registry as the QA popup does.
class TestCheatsSample : public engine::Component {
public:
    /// The listing as exported before, and requests as imported; while no export is set, the listing is logged.
    std::optional<std::string> exportedJson, importedJson;

    std::vector<CheatMethodInfo> methodsInfo;
    std::optional<CheatMethodInvokeInfo> methodInvokeInfoA, methodInvokeInfoB;

    /// Takes the listing.
    void GetMethodsInfo();
    /// Runs the sample that takes a number and a text, twice, with different arguments.
    void InvokeMethod();

private:
    void LogListing() const;
};

}  // namespace VeloFramework::Cheats::Tests
