#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

/// The application's log. Main thread only. A lone text is written as it stands; with arguments it is a fmt format.
namespace engine::log {

enum class Level { Info, Warning, Error };

/// Hears every line for as long as `owner` lives. While nobody listens, warnings and errors go to standard error.
void Listen(Owner owner, std::function<void(Level, std::string_view)> listener);

/// The most bytes of a text from outside, such as a server's reply or a name in it, that a line holds.
inline constexpr size_t kLongestExcerpt = 1000;
/// The text as a line shows it: cut after `kLongestExcerpt` bytes at a character's start, with "… (N more bytes)".
std::string Excerpt(std::string_view outside);

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Info, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Warning, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Error, fmt::format(format, first, rest...));
}

}  // namespace engine::log
