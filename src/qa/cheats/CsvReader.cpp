/*
 * Scans the text once, as a machine that is either inside or outside quotes. `Parse` feeds
 * characters to `Step`, which grows the current field and moves finished fields into the row and
 * finished rows into the table. The last character goes to `Last`, which also closes the row still
 * open.
 */
#include "qa/cheats/CsvReader.h"

#include <cctype>
#include <utility>

namespace VeloFramework {
namespace {

// The cast matters because `std::isspace` is undefined for negative values, which a plain `char`
// may hold.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// The scanner's state over one text. Every character but the last goes through `Step`.
struct Scanner {
    std::string_view text;
    std::vector<CsvReader::Row> table;
    CsvReader::Row row;
    std::string field;
    CsvReader::ParsingMode mode = CsvReader::ParsingMode::OutQuote;
    // Set by a line break, so empty lines and leading blanks before the next row are dropped. It
    // starts false: the first row is not trimmed this way.
    bool skipBlanks = false;  ///< at the start of a row

    char Next(size_t i) const { return i + 1 < text.size() ? text[i + 1] : '\0'; }

    void EndField() { row.push_back(std::exchange(field, {})); }
    void EndRow() {
        EndField();
        table.push_back(std::exchange(row, {}));
    }

    /// Returns the index of the last character used.
    size_t Step(size_t i) {
        const char c = text[i];
        if (mode == CsvReader::ParsingMode::InQuote) {
            skipBlanks = false;
            if (c != '"') {
                field += c;
            } else if (Next(i) == '"') {
                // The second quote is used up here, or it would close the field: `"a""b"` gives
                // `a"b`.
                field += '"';
                return i + 1;
            } else {
                mode = CsvReader::ParsingMode::OutQuote;
            }
            return i;
        }
        if (c == '"') {
            mode = CsvReader::ParsingMode::InQuote;
            skipBlanks = false;
        } else if (c == ',') {
            EndField();
            skipBlanks = false;
        } else if (c == '\r' || c == '\n') {
            EndRow();
            skipBlanks = true;
            if (c == '\r' && Next(i) == '\n') return i + 1;
        } else {
            field += c;
            skipBlanks = false;
        }
        return i;
    }

    void Last(char c) {
        if (mode == CsvReader::ParsingMode::InQuote) {
            if (c != '"') field += c;
        } else if (c == ',') {
            // `EndRow` below adds one more field, so `a,` gives `a` and an empty string.
            EndField();
        } else if (row.empty() && field.empty() && IsBlank(c)) {
            return;
        } else {
            field += c;
        }
        EndRow();
    }
};

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
    if (text.empty()) return {};
    Scanner scanner{text};
    const size_t last = text.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        if (scanner.skipBlanks && IsBlank(text[i])) continue;
        i = scanner.Step(i);
    }
    if (scanner.skipBlanks && IsBlank(text[last])) return scanner.table;
    scanner.Last(text[last]);
    return scanner.table;
}

}  // namespace VeloFramework
