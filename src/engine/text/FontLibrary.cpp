/*
 * Builds the faces and fonts from a JSON list once, in the constructor. Faces are read first,
 * because each font then looks its own up by name and keeps pointers to them.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

constexpr float kUsualLineHeight = 1.25f;

}  // namespace

FontLibrary& Fonts() { return App().Service<FontLibrary>(); }

FontLibrary::FontLibrary() {
    try {
        Read(assets::LoadJson("fonts"));
    } catch (const std::runtime_error& error) {
        // Fonts that were read before the error remain usable.
        log::Error(error.what());
    }
    // Default returns the front of the list, so the list must not be empty. This stand-by has no
    // faces, and its FaceWith gives null.
    if (fonts_.empty()) fonts_.emplace_back("", std::vector<Face*>{}, kUsualLineHeight);
}

void FontLibrary::Read(const Json& list) {
    for (const Json::Member& face : list["faces"].Members()) {
        const std::string file = assets::PathOf("fonts/" + face.second.Get<std::string>("file"));
        // Builds the face inside the map, as a Face cannot be copied or moved. A repeated name
        // keeps the first face.
        faces_.try_emplace(face.first, file, face.second.Get("index", 0u), face.second.Get("embolden", 0.0f));
    }
    for (const Json& font : list["fonts"].Items()) {
        std::vector<Face*> chain;
        for (const Json& name : font["faces"].Items()) {
            const auto found = faces_.find(name.AsString());
            if (found == faces_.end()) name.Fail("no such face");
            // The pointer stays valid because map elements do not move.
            chain.push_back(&found->second);
        }
        fonts_.emplace_back(font.Get<std::string>("name"), std::move(chain), font.Get("lineHeight", kUsualLineHeight));
    }
}

const Font& FontLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::find(fonts_, name, &Font::Name);
    if (found != fonts_.end()) return *found;
    log::Error("fonts.json has no font \"{}\"", name);
    return Default();
}

int FontLibrary::OpenFaceCount() const {
    return static_cast<int>(std::ranges::count_if(faces_, [](const auto& face) { return face.second.IsOpen(); }));
}

}  // namespace engine
