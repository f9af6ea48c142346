#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/crosspromo/CrossPromoData.h"

// The folder of downloaded promotion images in the persistent-data folder: one folder per promoted app, named by its
// id, holding its images under their file names. Names from the server that are not one plain step of a path are
// never turned into paths.
namespace VelomarkCrossPromo::MediaCache {

inline constexpr const char* kFolder = "crosspromo";

/// Whether the app's id and the file's name can each name one step inside the cache.
bool IsUsable(const std::string& appId, const std::string& fileName);
/// "crosspromo/<app id>/<file name>", for usable names only.
std::string PathOf(const std::string& appId, const std::string& fileName);
/// The address `path` under `relativeTo`, its percent escapes decoded: "id/file", or "./file" for one without a
/// folder. Nothing when `path` does not lie under `relativeTo`.
std::optional<std::string> GetRelativePath(std::string_view relativeTo, std::string_view path);

/// Deletes every file that the configuration does not list, and the folders of apps it no longer promotes.
void Cleanup(const CrossPromoCurrentApplication& config);

}  // namespace VelomarkCrossPromo::MediaCache
