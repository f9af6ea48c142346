#pragma once

#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Carousel.h"
#include "shell/content/LevelData.h"
#include "shell/menu/BookGroup.h"
#include "shell/menu/BookPageGroup.h"
#include "shell/text/UIText.h"

/// The book menu: the carousel with its play button, one book's level pages, and the selector of the replay modes.
/// Books open in the order of the carousel. A lookup that fails is a warning, and nothing here saves.
class BookManager : public engine::Component {
public:
    /// Gives the order of the books where the carousel does not.
    std::vector<engine::Ref<BookGroup>> allBookGroup;
    engine::Ref<engine::Object> mainObject;
    /// The two views, of which one shows at a time.
    engine::Ref<ui::RectTransform> allBooks, bookLevels;
    engine::Ref<ui::Carousel> simpleScrollSnap;

    engine::Ref<engine::Object> stayTunedObject, playButtonObject, fillObject;
    engine::Ref<ui::Button> playButton;
    engine::Ref<ui::Text> playTMP, levelTMP, fillTMP;
    engine::Ref<ui::Image> fillImage;
    /// Behind a level's progress, and behind its cost.
    engine::Color fillColor, noFillColor;
    /// The cost, the level label with "{currentLevel}", and the play label.
    engine::Ref<UIText> uiText;

    engine::Ref<ui::RectTransform> bookPageContent;
    /// Builds an object with a `BookPageGroup`.
    engine::Template bookPageTemplate;
    std::vector<engine::Ref<BookPageGroup>> bookPageList;

    /// The scene of the level whose selector is open.
    std::string selectedStageName;
    engine::Ref<engine::Object> gameModeSelector;
    engine::Ref<engine::Animator> gameModeSelectorAnimator;
    engine::Ref<ui::Image> replayStar, timeTrialStar, searchStar;
    /// By tier, from no star to the best.
    std::vector<engine::Sprite> starSprite;
    engine::Ref<ui::Button> replayStoryButton, timeTrialButton, searchStickerButton, hideSelectorButton;
    bool allowNextGameModeSelectorOpenForTutorial = false;

    /// Wires the controls; it may be called again.
    void Initialize();

    // The order of the books. What is not found is "", -1 or null.
    int GetPanelCount() const;
    BookGroup* GetBookGroupByPanelIndex(int index) const;
    static BookGroup* GetBookGroupFromTransform(const engine::Object* transform);
    std::string GetBookGUIDByIndex(int index) const;
    int GetBookIndexByGUID(std::string_view guid) const;
    int GetConfiguredBookOrderCount() const { return GetPanelCount(); }
    int GetConfiguredBookOrderIndexByGUID(std::string_view guid) const { return GetBookIndexByGUID(guid); }
    std::string GetConfiguredBookGUIDByOrderIndex(int index) const;
    /// By the position in the catalogue.
    static std::string GetBookGUIDByLevelDataIndex(int index);
    static bool IsBookFullyCleared(const LevelData::BookData* book, const SaveManager::BookData* record);
    /// Whether the book before this one has been cleared.
    bool IsBookAvailableByConfiguredOrder(const std::string& guid,
                                          const LevelData::BookData*& requiredPreviousBookData) const;

    // The carousel and the play button.
    void GoToPlay();
    void UpdatePlayButton();
    void UpdateAllBookSprite();
    /// Redraws everything that depends on progress or language.
    void UpdatePageSprite();
    void RefreshBookCarouselLayout();
    void FocusBookAndRefreshUI(const std::string& guid);
    void OnBookSwitch();
    void OnCentered();
    void OnCentering() {}

    // The level pages.
    void OnBookPressed(int index) { OnBookPressed(GetBookGUIDByIndex(index), index); }
    void OnBookPressed(const std::string& guid) { OnBookPressed(guid, GetBookIndexByGUID(guid)); }
    void OnBookPressed(const std::string& guid, int index);
    void LoadPageUI(int index) { LoadPageUI(GetBookGUIDByIndex(index)); }
    void LoadPageUI(const std::string& guid);
    void ClearPageUI();

    // The mode selector.
    void ShowGameModeSelector(const std::string& bookGUID, const std::string& levelGUID);
    void HideGameModeSelector();
    /// 0 replay, 1 time trial, 2 hidden object.
    void SelectGameMode(int index);
    /// Lets the selector open once while the lesson about it is pending.
    void AllowNextGameModeSelectorOpenForTutorial() { allowNextGameModeSelectorOpenForTutorial = true; }
    bool ShouldBlockGameModeSelector() const;

private:
    using Book = LevelData::BookData;

    /// Null without the hub.
    static const LevelData* Catalogue();
    static const Book* FindBook(std::string_view guid);
    static bool HasEnergy();
    static void OpenLevel(const std::string& scene, engine::Action onLoaded);

    BookGroup* ListedGroup(int index) const;
    /// Tells the player why, when the book is still locked.
    bool Admits(const std::string& guid) const;
    void ShowCurrentLevel(const Book& book, size_t index);
    void ShowFill(std::string_view text, float amount, engine::Color tint);
    void AddPage(const Book& book, const Book::Level& level);
    void RenamePages();
    void DestroyPages();
    void EnterMode(int index);

    const Book* openBook_ = nullptr;
    engine::Ref<engine::Tween> pendingSelectorHide_;
};
