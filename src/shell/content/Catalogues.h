#pragma once

#include "shell/content/CharacterData.h"
#include "shell/content/IsoFurnitureData.h"
#include "shell/content/LevelData.h"

/// The game's content, read from data/catalogue and data/levels. Bad data throws, naming the file and the member.
/// Game code reaches it through the hub's fields; scene builders ask `Get`.
struct Catalogues {
    Catalogues();

    /// The running application's, read on first use.
    static Catalogues& Get();

    LevelData levelData;
    FurnitureData furnitureData;
    CharacterData characterData;
    IsoFurnitureData isoFurnitureData;
};
