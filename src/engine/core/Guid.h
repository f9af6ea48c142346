#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier. The default value is the empty one, all zeros.
struct Guid {
    uint64_t high = 0;
    uint64_t low = 0;

    /// A new random identifier, from the device port's entropy.
    static Guid New();
    /// Reads 32 hexadecimal digits in either case, plain or grouped by hyphens, optionally in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower case, grouped 8-4-4-4-12.
    std::string ToString() const;
    bool IsEmpty() const { return high == 0 && low == 0; }

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm of clang-tidy 14
    auto operator<=>(const Guid&) const = default;
};

}  // namespace engine
