/*
 * Turns the text index of an atlas into its pages and named sprites. Parse hands each line to an
 * IndexReader, which picks a handler by the first word; a sprite line opens a sprite, and the
 * detail lines after it fill that one in. A page must be listed before a patch refers to it. Only
 * a line that is exactly "end" completes the atlas, so an index that was cut short is rejected.
 */
#include "engine/render/Atlas.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

/// Builds an atlas from the lines of its index; each starts with a word that says what it holds.
class IndexReader {
public:
    explicit IndexReader(std::string_view name) : name_(name) {}

    /// False when the line is malformed.
    bool Read(const std::string& line) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "page") return ReadPage(words);
        if (kind == "sprite") return BeginSprite(words);
        // sprite_ is null until the first sprite line, so a detail before it is malformed. So is a
        // blank line.
        return sprite_ && ReadDetail(kind, words);
    }

    Atlas Take() { return std::move(atlas_); }

private:
    bool ReadPage(std::istream& words) {
        int width = 0, height = 0;
        if (!(words >> width >> height) || width <= 0 || height <= 0) return false;
        // The page's position goes into the file name: the first page of "ui" is
        // "atlases/ui.0.png". Page lines must therefore stand in the order of the files.
        const std::string file = fmt::format("atlases/{}.{}.png", name_, atlas_.pages.size());
        atlas_.pages.push_back(std::make_shared<Texture>(file, width, height));
        return true;
    }

    bool BeginSprite(std::istream& words) {
        std::string name;
        // The name is the rest of the line and may hold spaces.
        if (!std::getline(words >> std::ws, name)) return false;
        sprite_ = std::make_shared<SpriteData>();
        sprite_->name = fmt::format("{}/{}", name_, name);
        // The sprite enters the map before its details are read; later lines reach its data
        // through sprite_. A repeated name is not inserted, which makes the line malformed.
        return atlas_.sprites.emplace(sprite_->name, Sprite(sprite_)).second;
    }

    bool ReadDetail(const std::string& kind, std::istream& words) {
        Borders& borders = sprite_->borders;
        if (kind == "frame") return ReadPatch(words, sprite_->frame);
        if (kind == "picture") return ReadPatch(words, sprite_->picture);
        if (kind == "rim") return ReadPatch(words, sprite_->rim);
        if (kind == "shadow") return ReadPatch(words, sprite_->shadow);
        if (kind == "rimWidth") return bool(words >> sprite_->rimWidth);
        if (kind == "slice") return bool(words >> borders.left >> borders.top >> borders.right >> borders.bottom);
        // Each outline line adds a path of its own, so a sprite can have several.
        return kind == "outline" && ReadPath(words, sprite_->outline.emplace_back());
    }

    bool ReadPatch(std::istream& words, Patch& patch) const {
        std::size_t page = 0;
        PixelRegion region;
        words >> page >> region.x >> region.y >> region.width >> region.height;
        words >> patch.rect.min.x >> patch.rect.min.y >> patch.rect.max.x >> patch.rect.max.y;
        // One test covers both reads, since a stream that has failed reads nothing more. With two
        // pages listed, page 2 is refused.
        if (!words || page >= atlas_.pages.size() || patch.rect.IsEmpty()) return false;
        patch.texture = atlas_.pages[page];
        patch.uv = patch.texture->UvOf(region);
        return true;
    }

    static bool ReadPath(std::istream& words, std::vector<Vec2>& path) {
        for (Vec2 point; words >> point.x >> point.y;) path.push_back(point);
        // Fewer than three points enclose no area.
        return path.size() >= 3;
    }

    std::string_view name_;
    Atlas atlas_;
    std::shared_ptr<SpriteData> sprite_;
};

}  // namespace

std::string Atlas::IndexFile(std::string_view name) { return fmt::format("atlases/{}.atlas", name); }

Atlas Atlas::Parse(std::string_view name, const std::string& index) {
    IndexReader reader(name);
    std::istringstream lines(index);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line == "end") return reader.Take();
        if (!reader.Read(line)) break;
    }
    throw std::runtime_error(fmt::format("data/{}: line {} is malformed or missing", IndexFile(name), number));
}

}  // namespace engine
