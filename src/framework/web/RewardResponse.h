#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/Json.h"

namespace Velomark::Http {

/// One reward of a claim.
struct RewardResponseData {
    std::string reply;
    int quantity = 0;
    std::string reward_type, reward_name;

    static RewardResponseData FromJson(const engine::Json& json);
};

/// The rewards service's answer to a claim. Members that it leaves out stay empty.
struct RewardResponse {
    int success = 0;
    std::string reply, message, game;
    std::vector<RewardResponseData> bundles;

    static RewardResponse FromJson(const engine::Json& json);
};

using OnRewardResponse = engine::Event<const RewardResponse&>;

struct RewardResponseParser {
    /// Throws engine::JsonError for a text that is no such answer.
    static RewardResponse ParseData(std::string_view data);
};

}  // namespace Velomark::Http
