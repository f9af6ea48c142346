#include "services/analytics/AnalyticsRules.h"

#include <cmath>

#include "engine/storage/Json.h"

int ThresholdPosition(float value, std::span<const int> thresholds) {
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (value < float(thresholds[i])) return int(i) - 1;
    return int(thresholds.size()) - 1;
}

double PriceOfApplePriceTier(int tier) {
    constexpr double kUpperTiers[] = {54.99,  59.99,  64.99,  69.99,  74.99,  79.99,  84.99,  89.99,
                                      94.99,  99.99,  109.99, 119.99, 124.99, 129.99, 139.99, 149.99,
                                      159.99, 169.99, 174.99, 179.99, 189.99, 199.99};
    if (tier >= 1 && tier <= 50) return tier - 0.01;
    if (tier >= 51 && tier <= 72) return kUpperTiers[tier - 51];
    return 0;
}

std::string ShortTransactionId(const std::string& transactionId) {
    constexpr size_t kLongest = 99;
    return transactionId.size() > kLongest ? transactionId.substr(0, kLongest) : transactionId;
}

std::string OrderIdOfReceipt(const std::string& receipt) {
    const auto outer = engine::Json::TryParse(receipt, "receipt");
    if (!outer || !outer->IsObject() || !outer->Has("Payload")) return "";
    const auto payload = engine::Json::TryParse(outer->Get<std::string>("Payload"), "payload");
    if (!payload || !payload->IsObject() || !payload->Has("json")) return "";
    const auto purchase = engine::Json::TryParse(payload->Get<std::string>("json"), "purchase");
    if (!purchase || !purchase->IsObject()) return "";
    return purchase->Get<std::string>("orderId", "");
}

double RoundedPrice(double price) { return std::nearbyint(price * 100) / 100; }

std::string ParameterText(const std::vector<engine::AnalyticsParameter>& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters)
        text += fmt::format(" {}: {}", name, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
    return text;
}
