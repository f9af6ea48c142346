#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "shell/content/Lookup.h"
#include "shell/text/StringT.h"

/// The catalogue of those who can speak in a dialog.
struct CharacterData {
    struct CharacterEntry {
        std::string guid;
        StringT name;
        /// By feeling: "content", "delighted" and "puzzled".
        std::map<std::string, engine::Sprite, std::less<>> portraits;

        std::string Label() const { return name.Get() + " [" + guid + "]"; }
    };

    std::vector<CharacterEntry> characters;

    /// Null when there is no such entry.
    const StringT* GetName(int index) const {
        return index >= 0 && index < std::ssize(characters) ? &characters[size_t(index)].name : nullptr;
    }
    const CharacterEntry* GetByGuid(std::string_view guid) const { return FindByGuid(characters, guid); }
};
