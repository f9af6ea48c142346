#pragma once

#include <string_view>

/// The first entry of a list with that `guid`, or null.
template <class List>
auto* FindByGuid(List& entries, std::string_view guid) {
    for (auto& entry : entries)
        if (entry.guid == guid) return &entry;
    return decltype(&entries.front())(nullptr);
}
