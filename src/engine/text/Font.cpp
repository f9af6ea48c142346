/*
 * Asks the faces in order and stops at the first match, because asking a face opens its file.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include "engine/text/Face.h"

namespace engine {

Face* Font::FaceWith(char32_t character) const {
    const auto found = std::ranges::find_if(faces_, [character](Face* face) { return face->Has(character); });
    return found == faces_.end() ? nullptr : *found;
}

}  // namespace engine
