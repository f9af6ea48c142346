/*
 * Listens to the engine log, keeps the newest lines in a bounded queue and rewrites the whole
 * on-screen text at each message.
 */
#include "qa/panel/LogConsole.h"

#include "engine/core/Log.h"

namespace Pemblenook {

void LogConsole::Awake() {
    engine::log::Listen(this, [this](engine::log::Level level, std::string_view text) {
        const std::string_view colour = level == engine::log::Level::Error     ? "<color=#ff8a80>"
                                        : level == engine::log::Level::Warning ? "<color=#ffd180>"
                                                                               : "";
        // Keeps a message's first line only; without a newline, find returns npos and the whole
        // text is taken.
        std::string line(text.substr(0, text.find('\n')));
        kept_.push_back(colour.empty() ? line : std::string(colour) + line + "</color>");
        // The thirteenth line pushes out the oldest.
        if (kept_.size() > kLines) kept_.pop_front();
        Show();
    });
}

void LogConsole::Show() {
    if (!lines) return;
    std::string joined;
    for (const std::string& line : kept_) joined += (joined.empty() ? "" : "\n") + line;
    lines->SetText(joined);
}

}  // namespace Pemblenook
