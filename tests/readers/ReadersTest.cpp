/*
 * Runs each reader over the files of its own corpus folder, as one parameterised test for each
 * pair of folder and reader function. An exception that escapes a reader fails the test under that
 * file's name.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "readers/Readers.h"

namespace {

namespace fs = std::filesystem;

using Reader = void (*)(readers::ReaderBench&, std::string_view);

struct Kind {
    const char* folder;
    Reader read;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the folder instead of the
// struct's raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.folder; }

const Kind kKinds[] = {{"save", readers::Save},
                       {"prefs", readers::Preferences},
                       {"replies", readers::ServerReply},
                       {"macros", readers::Macro},
                       {"snapshots", readers::SnapshotIndex}};

std::string Bytes(const fs::path& file) {
    // Binary mode keeps line endings as they are stored on every platform.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Each file under tests/readers/corpus/<kind>: the inputs that found faults in these readers, and others that reach
/// deep into them. They run under the sanitizers with the unit tests.
class Readers : public testing::TestWithParam<Kind> {};

TEST_P(Readers, KeepEveryPromiseOnTheInputsThatOnceBrokeThem) {
    const fs::path folder = fs::path(PEMBLE_READERS_CORPUS) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes runs comparable.
    std::ranges::sort(files);
    // Without this, an empty folder would pass with nothing read.
    EXPECT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // A new bench for each file keeps one input's disk and errors from the next.
        readers::ReaderBench bench;
        EXPECT_NO_THROW(GetParam().read(bench, Bytes(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Readers, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
