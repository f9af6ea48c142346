// bake_atlas INDEX SVG...
// Paints the SVG sprites of one atlas, packs them into PNG pages beside INDEX, and lists them in INDEX.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "BakedSprite.h"

namespace atlas {
namespace {

using std::filesystem::path;

// Stops at the first sprite that fails, adding its file name to the message.
std::vector<BakedSprite> BakeSprites(const std::vector<path>& files) {
    std::vector<BakedSprite> sprites;
    for (const path& file : files) {
        try {
            sprites.emplace_back(file);
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    return sprites;
}

void BakeAtlas(const path& indexFile, const std::vector<path>& files) {
    // All sprites are built before any tiles are asked for: the tiles are pointers into this
    // vector's elements, so it must not grow or move them afterwards.
    std::vector<BakedSprite> sprites = BakeSprites(files);
    std::vector<SpriteTiles> tiles;
    for (BakedSprite& sprite : sprites) tiles.push_back(sprite.Tiles());
    // Fills in the tiles' pages and positions, which Describe needs below.
    const std::vector<Image> pages = Pack(std::move(tiles));

    // Made absolute so that a bare file name has a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(indexFile).parent_path());
    // The page number goes into the extension: "ui.txt" gets "ui.0.png", "ui.1.png" and so on, in
    // the order of the page lines.
    for (std::size_t i = 0; i < pages.size(); ++i)
        WritePng(pages[i], path(indexFile).replace_extension(std::to_string(i) + ".png"));

    std::ofstream index(indexFile);
    for (const Image& page : pages) index << "page " << page.width << ' ' << page.height << '\n';
    for (const BakedSprite& sprite : sprites) sprite.Describe(index);
    index << "end\n";
    // A stream stays failed, so this one test also catches a file that did not open and earlier
    // failed writes.
    if (!index.flush()) throw std::runtime_error("cannot be written");
}

}  // namespace
}  // namespace atlas

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << "usage: bake_atlas INDEX SVG...\n";
        // Differs from the 1 of a failed bake, so a caller can tell wrong usage apart.
        return 2;
    }
    try {
        atlas::BakeAtlas(arguments[1], {arguments + 2, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
