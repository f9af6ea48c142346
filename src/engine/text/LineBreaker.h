#pragma once

#include <string_view>
#include <vector>

struct UBreakIterator;

namespace engine {

/// Knows where a line may break in any script, Thai and Japanese included. Korean words are kept whole.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// For each character, whether a line may start with it. None starts with a small kana, the long-vowel mark or
    /// closing punctuation.
    std::vector<bool> FindBreaks(std::u32string_view text);

    /// Whether a character belongs to a script whose lines may break between any two of its letters, as Chinese and
    /// Japanese do.
    static bool IsIdeographic(char32_t character);

private:
    UBreakIterator* iterator_ = nullptr;
};

}  // namespace engine
