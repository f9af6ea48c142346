/*
 * Turns a JSON object of five named colours into a `Mood`, reading each through the same strict
 * parser.
 */
#include "shell/content/Mood.h"

#include <charconv>

#include "engine/storage/Json.h"

Mood Mood::FromJson(const engine::Json& json) {
    return {ReadColor(json["backdrop"]), ReadColor(json["wall"]), ReadColor(json["dado"]), ReadColor(json["floor"]),
            ReadColor(json["cover"])};
}

engine::Color ReadColor(const engine::Json& json) {
    const std::string& text = json.AsString();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // The parse must stop exactly at the end: "#12G456" has seven characters but stops at the G
    // and fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        json.Fail("expected a colour such as \"#F5806E\"");
    return engine::Color::Hex(rgb);
}
