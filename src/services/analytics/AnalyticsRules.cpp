/*
 * Stateless helpers that shape transaction ids, prices and parameter lists for analytics events
 * and log lines.
 */
#include "services/analytics/AnalyticsRules.h"

#include <cmath>

std::string ShortTransactionId(const std::string& transactionId) {
    constexpr size_t kLongest = 99;
    return transactionId.size() > kLongest ? transactionId.substr(0, kLongest) : transactionId;
}

// Rounds in whole cents: 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5,
// then 38, and gives 0.38.
double RoundedPrice(double price) { return std::nearbyint(price * 100) / 100; }

std::string ParameterText(const std::vector<engine::AnalyticsParameter>& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters)
        text += fmt::format(" {}: {}", name, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
    return text;
}
