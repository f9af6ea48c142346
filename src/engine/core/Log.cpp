/*
 * Hands each log line to the listeners of one shared event, or falls back to standard error when
 * there are none or a listener is itself logging.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Event.h"

namespace engine::log {
namespace {

Event<Level, std::string_view>& Lines() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Event<Level, std::string_view> lines;
    return lines;
}

}  // namespace

void Listen(Owner owner, std::function<void(Level, std::string_view)> listener) {
    Lines().Add(std::move(owner), std::move(listener));
}

std::string Excerpt(std::string_view outside) {
    if (outside.size() <= kLongestExcerpt) return std::string(outside);
    size_t end = kLongestExcerpt;
    while (end > 0 && (static_cast<unsigned char>(outside[end]) & 0xC0) == 0x80) --end;  // inside a character
    return fmt::format("{}… ({} more bytes)", outside.substr(0, end), outside.size() - end);
}

void Write(Level level, std::string_view text) {
    // A listener that logs, or throws, must not be told of its own line.
    static bool writing = false;
    if (writing || !Lines().HasListeners()) {
        // Info lines are dropped here.
        if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", text);
        return;
    }
    writing = true;
    Lines().Invoke(level, text);
    writing = false;
}

}  // namespace engine::log
