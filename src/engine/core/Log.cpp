#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/Event.h"

namespace engine::log {
namespace {

Event<Level, std::string_view>& Lines() {
    static Event<Level, std::string_view> lines;
    return lines;
}

}  // namespace

void Listen(Owner owner, std::function<void(Level, std::string_view)> listener) {
    Lines().Add(std::move(owner), std::move(listener));
}

void Write(Level level, std::string_view line) {
    std::string cut;
    if (line.size() > kLongestLine) {
        size_t end = kLongestLine;
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;  // inside a character
        cut = fmt::format("{}… ({} more bytes)", line.substr(0, end), line.size() - end);
    }
    const std::string_view text = cut.empty() ? line : cut;
    // A listener that logs, or throws, must not be told of its own line.
    static bool writing = false;
    if (writing || !Lines().HasListeners()) {
        if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", text);
        return;
    }
    writing = true;
    Lines().Invoke(level, text);
    writing = false;
}

}  // namespace engine::log
