/*
 * Finds sprites by name in atlases that are read on first use, and makes sprites from loose
 * bitmaps or encoded images. The library is an application service, so loading, existence checks
 * and PrepareAtlases share the same parsed indexes.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ports/ImageDecoder.h"
#include "engine/ports/TextureLoader.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// The atlases whose indexes have been read. One that could not be read stays empty.
class SpriteLibrary {
public:
    const Atlas& AtlasNamed(std::string_view name) {
        if (const auto known = atlases_.find(name); known != atlases_.end()) return known->second;
        // The entry goes in before the file is read, so an atlas that is absent or fails to parse
        // stays known as empty and is not tried again.
        Atlas& atlas = atlases_[std::string(name)];
        const std::string file = Atlas::IndexFile(name);
        if (assets::Exists(file)) Guard([&] { atlas = Atlas::Parse(name, assets::Read(file)); });
        return atlas;
    }

    Sprite Find(std::string_view name) {
        // The atlas is what comes before the last slash: "ui/icons/star" is looked up in
        // "ui/icons", under its full name. Without a slash the whole name serves as the atlas.
        const auto& sprites = AtlasNamed(name.substr(0, name.rfind('/'))).sprites;
        const auto found = sprites.find(name);
        return found == sprites.end() ? Sprite() : found->second;
    }

private:
    std::map<std::string, Atlas, std::less<>> atlases_;
};

SpriteLibrary& Library() { return App().Service<SpriteLibrary>(); }

}  // namespace

const SpriteData& Sprite::Nothing() {
    static const SpriteData kNothing;
    return kNothing;
}

std::vector<std::vector<Vec2>> Sprite::Outline() const {
    // An empty sprite takes this way too and gets no paths, rather than a rectangle without size.
    if (!data_ || !data_->outline.empty()) return Data().outline;
    const Rect& box = Bounds();
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Sprite LoadSprite(std::string_view name) {
    if (name.empty()) return {};
    const Sprite sprite = Library().Find(name);
    if (!sprite) log::Error("data/art/{}.svg: the sprite is missing", name);
    return sprite;
}

bool SpriteExists(std::string_view name) { return bool(Library().Find(name)); }

Sprite MakeSprite(Bitmap bitmap, std::string name) {
    if (bitmap.pixels.empty()) return {};
    // The size is taken before the bitmap is moved into the texture.
    const PixelRegion whole{0, 0, bitmap.width, bitmap.height};
    const auto texture = std::make_shared<Texture>(std::move(bitmap));
    const Patch patch{texture, Rect::Around({0, 0}, Vec2(whole.width, whole.height)), texture->UvOf(whole)};
    return Sprite(std::make_shared<SpriteData>(SpriteData{.name = std::move(name), .frame = patch, .picture = patch}));
}

Sprite DecodeSprite(std::string_view bytes) {
    std::optional<Bitmap> bitmap = App().Port<ImageDecoder>().Decode(bytes);
    return bitmap ? MakeSprite(std::move(*bitmap)) : Sprite();
}

float PrepareAtlases(const std::vector<std::string>& atlases) {
    TextureLoader* loader = App().FindPort<TextureLoader>();
    if (!loader) return 1;
    int total = 0, ready = 0;
    for (const std::string& name : atlases) {
        for (const auto& page : Library().AtlasNamed(name).pages) {
            ++total;
            ready += loader->Prepare(*page);
        }
    }
    // Equal counts include 0 of 0, so atlases without pages are ready at once and nothing is
    // divided by zero. With 3 of 4 pages ready it returns 0.75.
    return ready == total ? 1 : float(ready) / float(total);
}

}  // namespace engine
