#pragma once

#include "engine/audio/AudioClip.h"
#include "shell/content/FurnitureData.h"
#include "shell/content/Mood.h"

/// The catalogue of books and their levels. The first book opens the game and holds the key to the town.
struct LevelData {
    struct BookData {
        struct Level {
            /// Story play.
            struct GameMode1 {
                struct Dialog {
                    std::vector<StringT> dialog;
                    /// A character's guid, and which of its portraits to show.
                    std::string speaker, feeling;
                };

                std::vector<Dialog> dialogs;
            };

            /// The time trial: the most seconds that each star allows.
            struct GameMode2 {
                int maxAttempt = 3;
                float iridumStarTime = 120, goldStarTime = 180, silverStarTime = 240;
            };

            /// The hidden-object search: its countdown, and the fewest seconds left that each star allows.
            struct GameMode3 {
                int timeStart = 180;
                int iridumStarTime = 150, goldStarTime = 120, silverStarTime = 90;
            };

            std::string guid;
            /// The name of its scene, which is also that of its file in data/levels.
            std::string sceneReference;
            StringT name;
            engine::Sprite icon;
            Mood mood;
            std::vector<FurnitureData::Data> furnitureList;
            std::vector<std::string> disabledFurnitureGUID;
            GameMode1 gameMode1;
            GameMode2 gameMode2;
            GameMode3 gameMode3;

            std::string Label() const { return name.Get() + " [" + guid + "]"; }
        };

        std::string guid;
        StringT name;
        std::string artist;
        engine::AudioClip backgroundMusic;
        std::string previousBook;
        engine::Sprite cover;
        Mood mood;
        std::vector<Level> levels;

        /// The name and the last group of the guid, for authoring lists.
        std::string Label() const;
    };

    engine::AudioClip mainMenuMusic;
    std::vector<BookData> books;

    // Each gives the first match, or null. Names are the English ones.
    const BookData* GetBookData(std::string_view book) const;
    const BookData* GetBookDataByGUID(std::string_view guid) const;
    const BookData::Level* GetBookLevelData(std::string_view book, std::string_view level) const;
    const BookData::Level* GetBookLevelDataByGUID(std::string_view bookGUID, std::string_view levelGUID) const;
};
