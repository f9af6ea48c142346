/*
 * Turns tagged text into a flat list of characters that each carry their own colour and scale.
 * Parse works from the front, and each step takes either a whole tag or one character. Open tags
 * sit on two separate stacks, so colours and sizes may overlap without closing each other.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 24;
constexpr uint32_t kLargestPercent = 300;
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"cyan", "#00FFFF"},  {"green", "#008000"},  {"grey", "#808080"},
    {"orange", "#FFA500"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"},
};

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), last, number, base);
    // The whole text must be digits: "12x" stops early and is refused, as are an empty text and a
    // number too large for 32 bits.
    if (result.ec != std::errc{} || result.ptr != last) return std::nullopt;
    return number;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& named : kNamedColors)
        if (value == named.first) value = named.second;
    // Nine characters are the hash and eight digits, the last two of them alpha.
    const bool hasAlpha = value.size() == 9;
    if (!value.starts_with('#') || (value.size() != 7 && !hasAlpha)) return std::nullopt;
    const auto number = ParseNumber(value.substr(1), 16);
    if (!number) return std::nullopt;
    // For #FF000080 the shift leaves FF0000 and the mask gives 80, which is 128 of 255 or about
    // 0.5.
    return hasAlpha ? Color::Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255) : Color::Hex(*number);
}

std::optional<float> ParseScale(std::string_view value) {
    if (!value.ends_with('%')) return std::nullopt;
    const auto percent = ParseNumber(value.substr(0, value.size() - 1), 10);
    // "150%" becomes 1.5, while "0%" and "301%" are refused and their tags stay visible as text.
    if (!percent || *percent == 0 || *percent > kLargestPercent) return std::nullopt;
    return static_cast<float>(*percent) / 100;
}

/// Collects characters under the tags that are open.
class Parser {
public:
    StyledText Parse(std::string_view text) {
        while (!text.empty())
            if (!TakeTag(text)) Add(utf8::TakeFirst(text));
        // A member is not moved by a plain return, hence the explicit move.
        return std::move(result_);
    }

private:
    void Add(char32_t code) {
        StyledCharacter& character = result_.emplace_back();
        character.code = code;
        // Nested sizes do not multiply: 50% inside 200% gives 0.5.
        if (!scales_.empty()) character.scale = scales_.back();
        if (!colors_.empty()) character.color = colors_.back();
    }

    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // The closing bracket must fall within the first 24 bytes, so a stray opening bracket does
        // not set off a search of the whole text.
        const size_t end = text.substr(0, kLongestTag).find('>');
        // On refusal `text` is untouched, so Parse adds the bracket as an ordinary character and
        // carries on behind it.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Open(scales_, ParseScale(tag.substr(5)));
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(scales_);
        if (tag == "br") Add('\n');
        // Bold and italic tags are consumed but change no style.
        return tag == "br" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing open is swallowed rather than shown.
        if (!open.empty()) open.pop_back();
        return true;
    }

    StyledText result_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace

// Each call needs a new Parser, since tags left open would stay on its stacks.
StyledText ParseRichText(std::string_view text) { return Parser().Parse(text); }

// Tags are not looked for, so brackets come out as characters, all in the default style.
StyledText ParsePlainText(std::string_view text) {
    StyledText result;
    while (!text.empty()) result.emplace_back().code = utf8::TakeFirst(text);
    return result;
}

}  // namespace engine
