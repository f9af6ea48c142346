/*
 * Takes a sprite's size and options from the root tag of its SVG, and its pixels from
 * rsvg-convert, whose PNG output comes back through a pipe. The attributes are checked before the
 * program is started, so a malformed tag fails early. Errors are thrown without the file's name,
 * which BakeSprites puts in front.
 */
#include "Drawing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace atlas {
namespace {

// A plain text search, not an XML parser: the tag runs from the first "<svg" up to the next ">".
std::string RootTag(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("has no <svg> element");
    return text.substr(start, text.find('>', start) - start);
}

/// The `count` numbers of an attribute; none when the tag lacks it.
std::vector<float> Numbers(const std::string& tag, const std::string& attribute, std::size_t count) {
    // Matches only a name directly followed by an equals sign and a double quote.
    const std::string opening = attribute + "=\"";
    const std::size_t found = tag.find(opening);
    if (found == std::string::npos) return {};
    const std::size_t start = found + opening.size();
    std::istringstream value(tag.substr(start, tag.find('"', start) - start));
    // Reading stops at the first thing that is no number, so values must be parted by white space:
    // "0,0,10,10" yields one number and is refused where four are due.
    std::vector<float> numbers(std::istream_iterator<float>(value), {});
    if (numbers.size() != count) throw std::runtime_error(attribute + " needs " + std::to_string(count) + " number(s)");
    return numbers;
}

/// The text of an attribute; empty when the tag lacks it.
std::string Text(const std::string& tag, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    const std::size_t found = tag.find(opening);
    if (found == std::string::npos) return {};
    const std::size_t start = found + opening.size();
    return tag.substr(start, tag.find('"', start) - start);
}

// The fallback is for a missing attribute only; one that is present but empty throws in Numbers.
float Number(const std::string& tag, const std::string& attribute, float otherwise) {
    const std::vector<float> numbers = Numbers(tag, attribute, 1);
    return numbers.empty() ? otherwise : numbers[0];
}

std::string ReadToEnd(int descriptor) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), count);
    return bytes;
}

/// Runs a program, without a shell, and returns what it printed.
std::string OutputOf(std::vector<std::string> command) {
    // These point into the strings of `command`, which must stay unchanged until the program is
    // started. The null marks the end of the list.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe for " + command[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to the pipe; the program's complaints still reach this process's
    // standard error.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the writing end open, read would never report the end and ReadToEnd
    // would hang.
    close(ends[1]);
    // Read before waiting: a program with more output than the pipe holds would block on writing,
    // and the wait would never return.
    std::string output = ReadToEnd(ends[0]);
    close(ends[0]);

    int status = 0;
    // Without a started child there is nothing to wait for, so that is tested first. A status
    // other than 0 covers both a failing exit code and death by a signal.
    if (!started || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + " failed");
    return output;
}

void CheckSlice(const Drawing& drawing) {
    const std::vector<float>& slice = drawing.slice;
    // Must come before the minimum, which is undefined for an empty range.
    if (slice.empty()) return;
    // Borders may meet but not overlap: in a width of 100, 60 and 40 pass, 60 and 41 throw.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > drawing.bounds.width ||
        slice[1] + slice[3] > drawing.bounds.height)
        throw std::runtime_error("data-slice does not fit the viewBox");
}

}  // namespace

Drawing ReadDrawing(const std::filesystem::path& file) {
    const std::string tag = RootTag(file);
    const std::vector<float> view = Numbers(tag, "viewBox", 4);
    if (view.empty() || view[2] <= 0 || view[3] <= 0) throw std::runtime_error("needs a viewBox with a size");
    const float scale = Number(tag, "data-scale", 1);
    if (scale <= 0) throw std::runtime_error("data-scale must be above 0");

    const std::string page = Text(tag, "data-page");
    if (!page.empty() && page != "first") throw std::runtime_error("data-page can only be \"first\"");

    // The values follow the order of Drawing's fields; the image stays empty until the slice has
    // been checked.
    Drawing drawing{{view[0], view[1], view[2], view[3]},
                    Numbers(tag, "data-slice", 4),
                    Number(tag, "data-rim", 0),
                    page == "first",
                    {}};
    CheckSlice(drawing);
    // Rounds to whole pixels but never to none: 33.3 at scale 2 gives 67, and 0.2 at scale 1 gives
    // 1.
    const auto pixels = [scale](float length) { return std::to_string(std::max(1L, std::lround(length * scale))); };
    drawing.image = DecodePng(OutputOf({"rsvg-convert", "-w", pixels(view[2]), "-h", pixels(view[3]), file.string()}));
    return drawing;
}

}  // namespace atlas
