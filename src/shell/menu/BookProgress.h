#pragma once

#include <string>

#include "shell/content/LevelData.h"
#include "shell/save/SaveManager.h"

// How far the player has come, as the book menu tells it.

/// The position of the level that Play opens; 0 in a book without levels.
size_t CurrentLevelIndex(const LevelData::BookData& book, const SaveManager::BookData& record);
/// The position of the level on the cover: the first, until every level has been entered. The record may be null.
size_t CoverLevelIndex(const LevelData::BookData& book, const SaveManager::BookData* record);
/// The share of a level's pieces that are in place, from 0 to 1.
float ProgressRatio(const LevelData::BookData::Level& level, const SaveManager::LevelData& record);
/// How many pieces a level asks for.
int PiecesToPlace(const LevelData::BookData::Level& level);
/// "67%".
std::string PercentText(float ratio);
