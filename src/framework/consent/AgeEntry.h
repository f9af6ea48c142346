#pragma once

#include <string>

/// The end of the age slider, which stands for everybody older too.
inline constexpr int kOldestAge = 65;

/// The entry after a key: a digit joins the last one, so there are never more than two; a negative key erases.
constexpr int AgeAfterKey(int age, int key) { return key < 0 ? age / 10 : age % 10 * 10 + key; }

inline std::string AgeLabel(int age) { return age > 0 ? std::to_string(age) : "- -"; }
