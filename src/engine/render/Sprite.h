#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Widths of a nine-slice's borders.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A part of a texture, and the rectangle about the sprite's pivot that it covers.
struct Patch {
    std::shared_ptr<const Texture> texture;
    Rect rect{};
    Rect uv{};
};

/// All that is known of a sprite. Lengths are design pixels about the pivot, y up.
struct SpriteData {
    std::string name;
    Patch frame;    ///< exactly the sprite's bounds
    Patch picture;  ///< the frame with a clear margin, which keeps turned edges smooth
    Patch rim;      ///< a white ring around the shape; has no texture unless the art asks for a rim
    Patch shadow;   ///< the shape and its rim, filled
    float rimWidth = 0;
    Borders borders;
    std::vector<std::vector<Vec2>> outline;
};

/// A cheap, shared handle to a picture. An empty one has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const SpriteData& Data() const { return data_ ? *data_ : Nothing(); }
    /// "<atlas>/<name>"
    const std::string& Name() const { return Data().name; }
    /// In design pixels about the pivot, y up; without the rim.
    const Rect& Bounds() const { return Data().frame.rect; }
    Vec2 Size() const { return Bounds().max - Bounds().min; }
    /// From (0, 0), the bottom left of the bounds, to (1, 1).
    Vec2 Pivot() const { return data_ ? -Bounds().min / Size() : Vec2(0.5f); }
    const Borders& Slices() const { return Data().borders; }
    /// A closed path around each visible island, in the units of Bounds. Without a rim it is the bounds' rectangle.
    std::vector<std::vector<Vec2>> Outline() const;

private:
    static const SpriteData& Nothing();

    std::shared_ptr<const SpriteData> data_;
};

/// The sprite baked from data/art/<name>.svg. A missing one logs an error that names the file, and is empty; so is "".
/// No pixels are read until it is drawn.
Sprite LoadSprite(std::string_view name);
bool SpriteExists(std::string_view name);

/// A sprite over the whole of `bitmap`, with its pivot in the middle.
Sprite MakeSprite(Bitmap bitmap, std::string name = {});
/// The same from the bytes of a PNG or JPEG file; empty when they are neither.
Sprite DecodeSprite(std::string_view bytes);

/// Has the named atlases decoded off the main thread and returns how far that is, from 0 to 1.
/// Call it each frame until it returns 1, as a scene's `prepare` hook.
float PrepareAtlases(const std::vector<std::string>& atlases);

}  // namespace engine
