/*
 * Finds and reads files in the data folder beside the executable. The other functions build their
 * paths with PathOf, and LoadJson parses what Read returns.
 */
#include "engine/storage/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::assets {

namespace fs = std::filesystem;

std::string PathOf(std::string_view file) {
    // Resolved once, from the link that Linux keeps to the running executable, so the working
    // directory does not matter.
    static const std::string kFolder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    return fmt::format("{}/{}", kFolder, file);
}

bool Exists(std::string_view file) {
    std::error_code error;
    return fs::is_regular_file(PathOf(file), error);
}

std::string Read(std::string_view file) {
    const std::string path = PathOf(file);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error file_size returns the largest possible number, which must not become the length
    // of the string.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Missing(fmt::format("data/{}: the asset is missing or cannot be read", file));
    return bytes;
}

Json LoadJson(std::string_view resourcePath) {
    const std::string file = fmt::format("{}.json", resourcePath);
    return Json::Parse(Read(file), "data/" + file);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error))
        if (entry.path().extension() == extension) paths.push_back(fs::path(folder) / entry.path().stem());
    // A directory is read in no particular order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine::assets
