/*
 * Turns the text of a rewards reply into structs: the text is parsed, the outer answer is filled,
 * and then its list of rewards.
 */
#include "framework/web/RewardResponse.h"

namespace Velomark::Http {

RewardResponseData RewardResponseData::FromJson(const engine::Json& json) {
    return {json.Get("reply", ""), json.Get("quantity", 0), json.Get("reward_type", ""), json.Get("reward_name", "")};
}

RewardResponse RewardResponse::FromJson(const engine::Json& json) {
    // Values go in by position, so their order must follow the struct's members.
    RewardResponse response{json.Get("success", 0), json.Get("reply", ""), json.Get("message", ""),
                            json.Get("game", "")};
    json.Read("bundles", response.bundles);
    return response;
}

RewardResponse RewardResponseParser::ParseData(std::string_view data) {
    return engine::Json::Parse(data, "rewards reply").As<RewardResponse>();
}

}  // namespace Velomark::Http
