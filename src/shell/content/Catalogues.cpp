/*
 * Constructing `Catalogues` reads all the content at once: the books, a file for each of their
 * levels, the characters and the decorations. Small readers each turn one JSON item into one
 * entry, and `ReadUnique` runs them over lists, nested from books to levels to pieces. The pieces
 * are then copied out of the levels into one flat list.
 */
#include "shell/content/Catalogues.h"

#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"

namespace {

using engine::Json;
using Book = LevelData::BookData;
using Level = Book::Level;

engine::Sprite ReadSprite(const Json& json) { return engine::LoadSprite(json.AsString()); }

/// Reads each item of a list whose guids must differ.
template <class Read>
auto ReadUnique(const Json& list, Read read) {
    // The entry type is whatever `read` returns, so the same code serves books, levels, pieces,
    // characters and decorations.
    std::vector<std::invoke_result_t<Read, const Json&>> entries;
    for (const Json& item : list.Items()) {
        auto entry = read(item);
        // Guids are compared within this one list only: two levels may each have a piece with the
        // same guid. The check has to come before the entry is moved from.
        if (FindByGuid(entries, entry.guid)) item.Fail("its guid is used twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

FurnitureData::Data ReadPiece(const Json& json) {
    using Region = FurnitureData::Data::Region;
    // Any placement other than "Wall" gives the floor, without an error. The name is a plain
    // string here, whereas books and levels read a whole `StringT`.
    return {.guid = json.Get<std::string>("guid"),
            .name = StringT(json.Get<std::string>("name")),
            .layer = json.Get<int>("layer"),
            .region = json["placement"].AsString() == "Wall" ? Region::Wall : Region::Floor};
}

Level::GameMode1 ReadStory(const Json& dialogs) {
    Level::GameMode1 story;
    for (const Json& block : dialogs.Items())
        story.dialogs.push_back(
            {block.Get<std::vector<StringT>>("lines"), block["speaker"].AsString(), block["feeling"].AsString()});
    return story;
}

template <class Mode>
Mode ReadStarTimes(const Json& json) {
    // Both modes name their three limits alike, as floats in the time trial and as ints in the
    // search, so one template fills either. The fields start from their type's defaults.
    Mode mode;
    json.Read("iridumStarTime", mode.iridumStarTime);
    json.Read("goldStarTime", mode.goldStarTime);
    json.Read("silverStarTime", mode.silverStarTime);
    return mode;
}

Level LoadLevel(const Json& id) {
    // The id in the book's list is both the file name and the scene name: "attic" reads
    // "levels/attic" and becomes the `sceneReference`.
    const Json json = engine::assets::LoadJson("levels/" + id.AsString());
    // Designated initialisers must follow the order in which the struct declares its fields, here
    // and in the other readers.
    Level level{.guid = json.Get<std::string>("guid"),
                .sceneReference = id.AsString(),
                .name = json.Get<StringT>("name"),
                .icon = ReadSprite(json["icon"]),
                .mood = json.Get<Mood>("mood"),
                .furnitureList = ReadUnique(json["pieces"], ReadPiece),
                .disabledFurnitureGUID = json.Get<std::vector<std::string>>("disabled"),
                .gameMode1 = ReadStory(json["dialogs"]),
                .gameMode2 = ReadStarTimes<Level::GameMode2>(json["timeTrial"]),
                .gameMode3 = ReadStarTimes<Level::GameMode3>(json["hiddenObject"])};
    // Only the search has a countdown, so the shared reader leaves it out.
    json["hiddenObject"].Read("timeStart", level.gameMode3.timeStart);
    return level;
}

Book ReadBook(const Json& json) {
    // Reading a book also opens the file of each of its levels, through `LoadLevel`.
    return {.guid = json.Get<std::string>("guid"),
            .name = json.Get<StringT>("name"),
            .artist = json.Get<std::string>("artist"),
            .backgroundMusic = engine::AudioClip(json["music"].AsString()),
            .previousBook = json.Get<std::string>("previousBook"),
            .cover = ReadSprite(json["cover"]),
            .mood = json.Get<Mood>("mood"),
            .levels = ReadUnique(json["levels"], LoadLevel)};
}

LevelData LoadBooks() {
    const Json json = engine::assets::LoadJson("catalogue/books");
    return {engine::AudioClip(json["mainMenuMusic"].AsString()), ReadUnique(json["books"], ReadBook)};
}

FurnitureData GatherPieces(const LevelData& catalogue) {
    FurnitureData pieces;
    for (size_t book = 0; book < catalogue.books.size(); ++book) {
        const std::vector<Level>& levels = catalogue.books[book].levels;
        // Each copy is marked with the positions of its book and level, counted from 0: a piece
        // from the third level of the first book gets {0, 2}. Pieces with the same guid in
        // different levels all stay in the list.
        for (size_t level = 0; level < levels.size(); ++level)
            for (const FurnitureData::Data& piece : levels[level].furnitureList)
                pieces.storyModeFurniture.emplace_back(piece).level = {book, level};
    }
    return pieces;
}

CharacterData::CharacterEntry ReadCharacter(const Json& json) {
    CharacterData::CharacterEntry character{json.Get<std::string>("guid"), json.Get<StringT>("name")};
    for (const auto& [feeling, sprite] : json["portraits"].Members()) character.portraits[feeling] = ReadSprite(sprite);
    return character;
}

IsoFurnitureData::Data::FurnitureType ReadFurnitureType(const Json& json) {
    // The position of a name is cast to the enum, so this order must match that of
    // `FurnitureType`: "Props" is at 2, and so is `FurnitureType::Props`.
    constexpr std::array<std::string_view, 4> kNames{"Ground", "Surface", "Props", "Wall"};
    const auto found = std::ranges::find(kNames, json.AsString());
    // Without this check an unknown name would be cast to 4, which is no furniture type.
    if (found == kNames.end()) json.Fail("expected Ground, Surface, Props or Wall");
    return IsoFurnitureData::Data::FurnitureType(found - kNames.begin());
}

IsoFurnitureData::Data ReadDecoration(const Json& json) {
    IsoFurnitureData::Data piece{.guid = json.Get<std::string>("guid"),
                                 .name = json.Get<StringT>("name"),
                                 .icon = ReadSprite(json["sprite"]),
                                 .furnitureType = ReadFurnitureType(json["furnitureType"])};
    // Read after the entry is built, because `price` and `versionId` have defaults of their own to
    // start from.
    json.Read("price", piece.price);
    json.Read("versionId", piece.versionId);
    return piece;
}

}  // namespace

// Members are initialised in the order the struct declares them, not in the order written here.
// `levelData` must stay declared ahead of `furnitureData`, which is built from it.
Catalogues::Catalogues()
    : levelData(LoadBooks()),
      furnitureData(GatherPieces(levelData)),
      characterData{ReadUnique(engine::assets::LoadJson("catalogue/characters")["characters"], ReadCharacter)},
      isoFurnitureData{ReadUnique(engine::assets::LoadJson("catalogue/decorations")["decorations"], ReadDecoration)} {}

Catalogues& Catalogues::Get() { return engine::App().Service<Catalogues>(); }
