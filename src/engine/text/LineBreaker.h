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

    /// For each character, whether a line may start with it.
    std::vector<bool> FindBreaks(std::u32string_view text);

private:
    UBreakIterator* iterator_ = nullptr;
};

}  // namespace engine
