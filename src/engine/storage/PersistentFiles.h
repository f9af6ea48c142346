#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

// Plain files under the persistent-data folder. Paths are relative to it, with or without a leading "/". A path that
// could lead out of it is refused. Failures are logged as errors and reported by the result.
namespace engine::files {

/// Whether a name from outside (a server, a file) can serve as one step of a path: no separators, not "." or "..".
bool IsPlainName(std::string_view name);
/// The full path of the persistent-data folder, for showing it.
std::string Root();

bool Exists(std::string_view path);
/// Nothing when the file is absent (which is not logged) or cannot be read.
std::optional<std::string> Read(std::string_view path);
/// When the file was made, in the device's local time; nothing when it is absent or the disk cannot tell.
std::optional<DateTime> CreationTime(std::string_view path);
/// Replaces the file whole, making its folders first. A failure leaves the old file.
bool Write(std::string_view path, std::string_view bytes);
bool Move(std::string_view from, std::string_view to);
/// Removes a file, or a folder with all it holds.
bool Remove(std::string_view path);
bool MakeFolder(std::string_view path);

// The sorted names in a folder.
std::vector<std::string> ListFiles(std::string_view folder);
std::vector<std::string> ListFolders(std::string_view folder);

}  // namespace engine::files
