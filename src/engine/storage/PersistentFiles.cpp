/*
 * Reads, writes, moves, removes and lists files by paths relative to the data folder. A caller's
 * path goes first through Inside, which tidies or refuses it, and the tidied form is what reaches
 * the FileSystem port. Report turns the port's error code into a log line and a bool, so that the
 * functions can chain their steps with && and stop at the first failure. The port is fetched from
 * the application on each call, and nothing is kept between calls.
 */
#include "engine/storage/PersistentFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Application.h"
#include "engine/storage/DurableFile.h"

namespace engine::files {
namespace {

FileSystem& Disk() { return App().Port<FileSystem>(); }

/// The path without its empty steps; nothing when it names the folder itself or could leave it.
std::optional<std::string> Inside(std::string_view path) {
    // "/saves//a.json" becomes "saves/a.json", while "saves/../a" is refused for its ".." step. An
    // empty path or "/" leaves no steps and is refused too, which keeps Remove from taking the
    // whole data folder.
    std::vector<std::string> steps = Split(path, '/');
    std::erase(steps, "");
    if (!steps.empty() && std::all_of(steps.begin(), steps.end(), IsPlainName)) return Join(steps, "/");
    log::Error("[Storage] \"{}\" is no path inside the data folder", path);
    return std::nullopt;
}

bool Report(std::error_code error, std::string_view verb, std::string_view path) {
    if (error) log::Error("[Storage] Could not {} {}: {}", verb, path, error.message());
    return !error;
}

bool MakeFolderFor(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || MakeFolder(path.substr(0, slash));
}

std::vector<std::string> List(std::string_view folder, bool wantFolders) {
    // Inside refuses the data folder itself, so a request to list it is let through here as an
    // empty path.
    const auto inside = folder.empty() || folder == "/" ? "" : Inside(folder);
    if (!inside) return {};
    std::vector<std::string> names;
    for (FileSystem::Entry& entry : Disk().List(*inside))
        if (entry.isFolder == wantFolders) names.push_back(std::move(entry.name));
    return names;
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // Taking each byte as unsigned keeps the bytes of UTF-8 text, 0x80 and up, from counting as
    // control characters below the blank.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

std::string Root() { return Disk().Root(); }

bool Exists(std::string_view path) {
    const auto inside = Inside(path);
    return inside && Disk().Exists(*inside);
}

std::optional<std::string> Read(std::string_view path) {
    const auto inside = Inside(path);
    // Absence is tested first, so that it never reaches Report as an error.
    if (!inside || !Disk().Exists(*inside)) return std::nullopt;
    std::string bytes;
    if (!Report(Disk().Read(*inside, bytes), "read", path)) return std::nullopt;
    return bytes;
}

std::optional<DateTime> CreationTime(std::string_view path) {
    const auto inside = Inside(path);
    if (!inside) return std::nullopt;
    const std::optional<DateTime> utc = Disk().CreationTime(*inside);
    if (!utc) return std::nullopt;
    return DeviceClock().ToLocal(*utc);
}

bool Write(std::string_view path, std::string_view bytes) {
    const auto inside = Inside(path);
    // The folders come first, since ReplaceFile writes its new copy beside the target.
    return inside && MakeFolderFor(*inside) && Report(ReplaceFile(Disk(), *inside, bytes), "write", path);
}

bool Move(std::string_view from, std::string_view to) {
    // Both paths are checked before the disk is touched, so a refused target leaves the source in
    // place and makes no folder.
    const auto source = Inside(from), target = Inside(to);
    return source && target && MakeFolderFor(*target) && Report(Disk().Rename(*source, *target), "move", from);
}

bool Remove(std::string_view path) {
    const auto inside = Inside(path);
    return inside && Report(Disk().Remove(*inside), "remove", path);
}

bool MakeFolder(std::string_view path) {
    const auto inside = Inside(path);
    return inside && Report(Disk().MakeFolders(*inside), "make the folder", path);
}

std::vector<std::string> ListFiles(std::string_view folder) { return List(folder, false); }
std::vector<std::string> ListFolders(std::string_view folder) { return List(folder, true); }

}  // namespace engine::files
