#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ports/AppAnalytics.h"

// The arithmetic of analytics, as plain functions.

/// The position of a value in a table of rising thresholds: the index before the first threshold above it, so -1
/// below the first, and the last index from the last threshold up.
int ThresholdPosition(float value, std::span<const int> thresholds);

/// The US price of a price tier of the other platform's store; 0 for an unknown tier.
double PriceOfApplePriceTier(int tier);

/// Transaction ids go out as at most 99 characters.
std::string ShortTransactionId(const std::string& transactionId);

/// The order id inside a store receipt (its payload's json), or "" when there is none.
std::string OrderIdOfReceipt(const std::string& receipt);

/// A price in money rounded to cents, ties to even.
double RoundedPrice(double price);

/// The parameters as a log line shows them: " name: value" each.
std::string ParameterText(const std::vector<engine::AnalyticsParameter>& parameters);
