#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// What may be typed into a field.
enum class ContentType { Standard, IntegerNumber, DecimalNumber };

/// A text being typed, and its caret. The rules bind what is typed, not what is assigned.
class TextEditor {
public:
    struct Rules {
        ContentType contentType = ContentType::Standard;
        int characterLimit = 0;  ///< 0 for none.
        bool multiline = false;
    };

    const std::string& Text() const { return text_; }
    /// Leaves the caret at the end.
    void Assign(std::string_view text);

    /// Counted in characters.
    size_t Caret() const { return caret_; }
    void SetCaret(size_t caret);

    /// Inserts those characters that the rules allow. Like `Backspace`, it tells whether the text changed.
    bool Type(std::string_view typed, const Rules& rules);
    bool Backspace();

private:
    bool Accepts(char32_t character, const Rules& rules) const;

    std::u32string characters_;
    std::string text_;
    size_t caret_ = 0;
};

}  // namespace engine
