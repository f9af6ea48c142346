#pragma once

#include <string>
#include <vector>

#include "engine/ports/AppAnalytics.h"

// The arithmetic of analytics, as plain functions.

/// Transaction ids go out as at most 99 characters.
std::string ShortTransactionId(const std::string& transactionId);

/// A price in money rounded to cents, ties to even.
double RoundedPrice(double price);

/// The parameters as a log line shows them: " name: value" each.
std::string ParameterText(const std::vector<engine::AnalyticsParameter>& parameters);
