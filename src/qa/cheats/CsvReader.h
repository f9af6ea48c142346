#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VeloFramework {

/// Splits comma-separated text into rows of fields. Double quotes hold commas and line breaks, and a doubled one
/// stands for itself; the blanks around a field stay in it.
class CsvReader {
public:
    enum class ParsingMode { None = 0, OutQuote = 1, InQuote = 2 };

    using Row = std::vector<std::string>;

    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace VeloFramework
