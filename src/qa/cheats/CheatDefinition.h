#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "framework/variables/SaveManager.h"
#include "qa/cheats/CheatMethodInvoker.h"

namespace VeloFramework::Cheats {

/// The base of every cheat class, and the home of the records that a redeem brings back from the cheat server.
class CheatDefinition {
public:
    /// A remote cheat: changes to persistent variables, then method calls. Either list may be left out.
    struct cheat {
        std::vector<Velomark::VeloFramework::SaveManager::OperationOnVariable> Variables;
        std::vector<CheatMethodInvokeInfo> Methods;

        static cheat FromJson(const engine::Json& json);
    };

    struct jsonMSG {
        /// The remote cheat as one JSON text.
        std::string json;

        static jsonMSG FromJson(const engine::Json& json) { return {json.Get("json", "")}; }
    };

    /// The cheat server's answer to a redeem; `success` 1 means the bundle holds the cheat.
    struct CheatResponse {
        int success = 0, code = 0;
        std::string message;
        int insertId = 0;
        jsonMSG bundle;

        static CheatResponse FromJson(const engine::Json& json);
    };

    struct CheatResponseParser {
        /// Throws engine::JsonError for a text that is no such answer.
        static CheatResponse ParseData(std::string_view text);
    };
};

/// The JSON object of a reply, or nothing when the text is not one (an empty reply after a failure included).
std::optional<engine::Json> ReadReplyObject(std::string_view text, std::string_view source);

}  // namespace VeloFramework::Cheats
