// Storing a finished game's save, beside dumping the same document with the same JSON library and replacing a file
// durably. The save is the file that PEMBLE_LATE_SAVE names, as scripts/bench makes it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/SaveFile.h"
#include "platform/desktop/DiskFolder.h"
#include "shell/save/SaveManager.h"

namespace {

namespace fs = std::filesystem;

/// The stored save, or nothing, after telling the benchmark why.
std::optional<std::string> LateSave(benchmark::State& state) {
    const char* file = std::getenv("PEMBLE_LATE_SAVE");
    std::ostringstream bytes;
    if (file) bytes << std::ifstream(file, std::ios::binary).rdbuf();
    if (bytes.view().empty()) {
        state.SkipWithError("PEMBLE_LATE_SAVE names no save: run scripts/bench");
        return std::nullopt;
    }
    return std::move(bytes).str();
}

/// A new folder on the disk, removed with all it holds at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = fs::temp_directory_path() / "pemble-bench-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Could not make a temporary folder");
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void Check(bool isDone, const char* what) {
    if (!isDone) throw std::runtime_error(what);
}

/// The floor: write beside, sync, rename over, sync the folder.
void ReplaceDurably(const fs::path& folder, const std::string& bytes) {
    const fs::path draft = folder / "save.json.tmp";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(file >= 0, "open");
    Check(::write(file, bytes.data(), bytes.size()) == ssize_t(bytes.size()), "write");
    Check(::fsync(file) == 0 && ::close(file) == 0, "sync");
    Check(::rename(draft.c_str(), (folder / "save.json").c_str()) == 0, "rename");
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(directory >= 0 && ::fsync(directory) == 0 && ::close(directory) == 0, "sync the folder");
}

void DumpAndReplace(benchmark::State& state) {
    const auto text = LateSave(state);
    if (!text) return;
    const auto document = nlohmann::ordered_json::parse(*text);
    const ScratchFolder folder;
    for (auto _ : state) ReplaceDurably(folder.Path(), document.dump(1) + '\n');
    state.counters["bytes"] = double(text->size());
}

/// What the game does on each save: the tree to JSON, and the file replaced with its previous copy kept.
void StoreGameSave(benchmark::State& state) {
    const auto text = LateSave(state);
    if (!text) return;
    const auto save = SaveManager::Data::FromJson(engine::Json::Parse(*text)["save"]);
    const ScratchFolder folder;
    platform::DiskFolder disk(folder.Path());
    engine::SaveFile file(disk);
    file.Save("save", save.ToJson());  // so that each store below has a previous copy to keep
    for (auto _ : state) benchmark::DoNotOptimize(file.Save("save", save.ToJson()));
}

BENCHMARK(DumpAndReplace)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(StoreGameSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
