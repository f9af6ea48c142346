#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

// The read-only files that ship with the game, in the folder "data" beside the executable. These need no running
// application and may be called from any thread.
namespace engine::assets {

/// An asset is missing or cannot be read. The message names the file.
class Missing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where an asset file such as "sound/select.ogg" lies, for libraries that open files themselves.
std::string PathOf(std::string_view file);
bool Exists(std::string_view file);
/// The bytes of an asset file; throws Missing.
std::string Read(std::string_view file);
/// The JSON asset at a resource path, which has no extension: "catalogue/books". Throws Missing or JsonError.
Json LoadJson(std::string_view resourcePath);
/// The sorted resource paths of a folder's files with one extension: "text/menu", "text/shop".
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

}  // namespace engine::assets
