#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Face.h"
#include "engine/text/Font.h"

namespace engine {

class Json;

/// The font assets of data/fonts.json, and the faces that they share.
class FontLibrary {
public:
    FontLibrary();

    /// The first of the list.
    const Font& Default() const { return fonts_.front(); }
    /// An unknown name is logged and gives the default font.
    const Font& Find(std::string_view name) const;

    int OpenFaceCount() const;

private:
    void Read(const Json& list);

    std::map<std::string, Face> faces_;
    std::vector<Font> fonts_;
};

FontLibrary& Fonts();

}  // namespace engine
