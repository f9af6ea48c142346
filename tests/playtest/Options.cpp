/*
 * Reads the arguments from left to right into an Options that starts with its defaults. Each
 * option except --development takes the argument after it as its value, and a repeated option
 * overwrites the earlier one. The readers return false for a bad value, which ParseOptions turns
 * into an exception that names the option.
 */
#include "playtest/Options.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace playtest {
namespace {

constexpr int kLargestSide = 8192;

bool ReadSize(const std::string& text, engine::ScreenInfo& screen) {
    const auto sides = engine::Split(text, 'x');
    if (sides.size() != 2) return false;
    // A side that is no number becomes 0 and fails the test for a positive size, so "1080x1920"
    // passes and "1080xtall" does not.
    screen.width = engine::ParseInt(sides[0]).value_or(0);
    screen.height = engine::ParseInt(sides[1]).value_or(0);
    return std::min(screen.width, screen.height) > 0 && std::max(screen.width, screen.height) <= kLargestSide;
}

bool ReadSetting(const std::string& text, Options& options) {
    const size_t equals = text.find('=');
    // Only the first "=" divides: "a=b=c" sets a to "b=c". An empty value is allowed, an empty key
    // is not.
    if (equals == 0 || equals == std::string::npos) return false;
    options.settings[text.substr(0, equals)] = text.substr(equals + 1);
    return true;
}

// Leaves the field alone when there is no value. The cast lets a negative seed through, wrapped to
// unsigned: -1 becomes the largest 64-bit number.
template <class T, class Field>
bool Assign(const std::optional<T>& value, Field& field) {
    if (value) field = static_cast<Field>(*value);
    return value.has_value();
}

/// False for a value that the option cannot take.
bool Apply(const std::string& option, const std::string& value, Options& options) {
    if (option == "--data") return !(options.data = value).empty();
    if (option == "--language") return !(options.language = value).empty();
    if (option == "--size") return ReadSize(value, options.screen);
    if (option == "--set") return ReadSetting(value, options);
    if (option == "--now") return Assign(engine::DateTime::Parse(value), options.now);
    if (option == "--seed") return Assign(engine::ParseInt64(value), options.seed);
    // The field is written first and its range tested afterwards, which is enough because a
    // failure discards the whole Options.
    if (option == "--dpi") return Assign(engine::ParseFloat(value), options.screen.dpi) && options.screen.dpi >= 0;
    if (option == "--utc-offset")
        return Assign(engine::ParseDouble(value), options.utcOffsetHours) && std::abs(options.utcOffsetHours) < 24;
    throw std::invalid_argument("unknown option " + option);
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--development") {
            options.development = true;
            continue;
        }
        // Takes the next argument whatever it looks like, even one that starts with "--". At the
        // end of the list the value is empty.
        const std::string value = ++i < arguments.size() ? arguments[i] : "";
        if (!Apply(option, value, options)) throw std::invalid_argument("bad or missing value for " + option);
    }
    if (options.data.empty()) throw std::invalid_argument("--data DIR is required");
    return options;
}

}  // namespace playtest
