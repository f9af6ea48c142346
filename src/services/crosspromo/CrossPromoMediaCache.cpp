/*
 * Maps app ids and file names to places in the image cache, turns download addresses back into
 * such places, and clears out what a configuration no longer names. PathOf joins names without
 * checking them, so IsUsable has to be asked first. Cleanup takes folder names as app ids and file
 * names as image names, the same layout that PathOf writes.
 */
#include "services/crosspromo/CrossPromoMediaCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"

namespace VelomarkCrossPromo::MediaCache {
namespace {

namespace files = engine::files;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass: "a%2Fb" becomes "a/b", as 2 * 16 + 15 is 47, the slash. An incomplete
// or non-hexadecimal escape such as "100%" or "%zz" stays as it is, and "%252F" yields "%2F".
std::string DecodePercents(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (text[i] == '%' && low >= 0) {
            decoded += char(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

const CrossPromoPromotedApplication* AppOfFolder(const CrossPromoCurrentApplication& config, const std::string& id) {
    const auto found = std::find_if(config.crossSale.begin(), config.crossSale.end(),
                                    [&](const CrossPromoPromotedApplication& app) { return app.id == id; });
    return found == config.crossSale.end() ? nullptr : &*found;
}

// Ignores whether the image is enabled, so the file of a disabled one is kept.
bool IsListed(const CrossPromoPromotedApplication& app, const std::string& file) {
    return std::any_of(app.media.begin(), app.media.end(),
                       [&](const CrossPromoMedia& media) { return media.filename == file; });
}

void RemoveUnused(const std::string& path) {
    engine::log::Info("[CrossPromo] removing unused media: {}/{}", files::Root(), engine::log::Excerpt(path));
    files::Remove(path);
}

}  // namespace

bool IsUsable(const std::string& appId, const std::string& fileName) {
    return files::IsPlainName(appId) && files::IsPlainName(fileName);
}

std::string PathOf(const std::string& appId, const std::string& fileName) {
    return std::string(kFolder) + "/" + appId + "/" + fileName;
}

std::optional<std::string> GetRelativePath(std::string_view relativeTo, std::string_view path) {
    if (!path.starts_with(relativeTo)) return std::nullopt;
    std::string relative = DecodePercents(path.substr(relativeTo.size()));
    // The slash is looked for after decoding, so an escaped one counts as a folder separator too.
    if (relative.find('/') == std::string::npos) relative = "./" + relative;
    return relative;
}

void Cleanup(const CrossPromoCurrentApplication& config) {
    const std::string root = kFolder;
    for (const std::string& folder : files::ListFolders(root)) {
        const std::string folderPath = root + "/" + folder;
        const CrossPromoPromotedApplication* app = AppOfFolder(config, folder);
        for (const std::string& file : files::ListFiles(folderPath))
            if (!app || !IsListed(*app, file)) RemoveUnused(folderPath + "/" + file);
        // The files go first, so that the folder has been emptied of them when it is removed
        // itself.
        if (!app) files::Remove(folderPath);
    }
}

}  // namespace VelomarkCrossPromo::MediaCache
