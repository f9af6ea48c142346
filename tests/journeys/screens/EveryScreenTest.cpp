// Every screen that a player meets, in every language and on a phone, a tall phone and a tablet: its words fit and have
// their glyphs, and each control that can be tapped is big enough for a finger and clear of the screen's edges. A
// reward's counter, while it stands, lies over no other words.

#include "engine/storage/Assets.h"
#include "engine/ui/Canvas.h"
#include "journeys/story/StoryJourney.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Language = StringT::Language;

/// The smallest target a finger is sure to hit, in density-independent pixels.
constexpr float kFingerDp = 48;
/// The design's bands that system bars may cover, in canvas units: controls keep out of them.
constexpr float kTopBand = 90, kBottomBand = 45;

struct Sweep {
    engine::ScreenInfo screen;
    Language language;

    friend void PrintTo(const Sweep& sweep, std::ostream* out) {
        *out << sweep.screen.width << "x" << sweep.screen.height << " " << StringT::NameOf(sweep.language);
    }
};

/// The device setting under which a fresh install shows the language; Malay is only ever chosen in the settings.
const char* DeviceTag(Language language) {
    constexpr const char* kTags[] = {"en", "es", "fr", "pt", "ru", "zh-Hans", "zh-Hant",
                                     "ja", "de", "it", "ko", "vi", "ms",      "th"};
    return kTags[int(language)];
}

class EveryScreen : public StoryJourney, public testing::WithParamInterface<Sweep> {
protected:
    void SetUp() override {
        options.screen = GetParam().screen;
        language_ = GetParam().language;
        options.utcOffsetHours = 1;  // where the notice is shown
    }

    void TearDown() override { EXPECT_THAT(faults_, testing::IsEmpty()); }

    /// Records what is wrong with the screen as it stands; with PEMBLE_SWEEP_SHOTS naming a folder, draws it there too.
    void Look(std::string_view screen) {
        const engine::ScreenInfo& device = options.screen;
        if (const char* shots = std::getenv("PEMBLE_SWEEP_SHOTS")) {
            std::string file = fmt::format("{}/{}x{}-{}-{}.png", shots, device.width, device.height,
                                           StringT::NameOf(language_), screen);
            std::ranges::replace(file, ' ', '-');
            std::erase(file, ',');
            Game().Shot(file);
        }
        const float unit = std::min(float(device.width) / ui::kDesignSize.x, float(device.height) / ui::kDesignSize.y);
        const float finger = kFingerDp * device.dpi / 160;
        const Rect safe{{device.insets.x, std::max(device.insets.y, kBottomBand * unit)},
                        {device.width - device.insets.z, device.height - std::max(device.insets.w, kTopBand * unit)}};
        const auto fault = [&](const std::string& what) {
            const std::string line = fmt::format("{} {}: {}", StringT::NameOf(language_), screen, what);
            if (std::ranges::find(faults_, line) == faults_.end()) faults_.push_back(line);
        };
        for (const std::string& broken : BrokenTexts()) fault("the text does not fit or lacks glyphs: " + broken);
        const std::vector<ScreenObject> objects = Game().Objects();
        std::map<std::string, Rect> viewports;  // what a scroll view shows of its content
        for (const ScreenObject& object : objects)
            if (object.name == "viewport" && object.rect) viewports[object.path] = *object.rect;
        for (const ScreenObject& object : objects) {
            if (!object.IsTappable() || !object.rect || !object.hitRect) continue;
            Rect seen = *object.rect;
            for (const auto& [path, viewport] : viewports)
                if (object.path.starts_with(path + "/")) seen = seen.Intersection(viewport);
            // A control that covers the screen only catches the touches that miss the rest.
            if (seen.Width() >= device.width && seen.Height() >= safe.Height()) continue;
            const Rect& hits = *object.hitRect;
            if (hits.Width() < finger - 0.5f || hits.Height() < finger - 0.5f)
                fault(fmt::format("{} is touched over only {:.0f} x {:.0f} px", object.path, hits.Width(),
                                  hits.Height()));
            if (seen.min.y < safe.min.y - 0.5f || seen.max.y > safe.max.y + 0.5f || seen.min.x < safe.min.x - 0.5f ||
                seen.max.x > safe.max.x + 0.5f)
                fault(fmt::format("{} reaches out of the safe area: [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", object.path,
                                  seen.min.x, seen.min.y, seen.max.x, seen.max.y));
        }
        CountersClearOfText(objects, viewports, fault);
    }

    /// The counter of a reward animation covers no text but its own, of those that a screen in front leaves in sight.
    static void CountersClearOfText(const std::vector<ScreenObject>& objects,
                                    const std::map<std::string, Rect>& viewports,
                                    const std::function<void(const std::string&)>& fault) {
        for (const ScreenObject& counter : objects) {
            if (counter.name != "displayObject" || !counter.rect || counter.alpha.value_or(0) < 0.5f) continue;
            for (const ScreenObject& words : objects) {
                if (!words.text || words.text->empty() || !words.rect || words.alpha.value_or(1) < 0.05f ||
                    words.hidden || words.path.starts_with(counter.path + "/"))
                    continue;
                Rect seen = *words.rect;
                for (const auto& [path, viewport] : viewports)
                    if (words.path.starts_with(path + "/")) seen = seen.Intersection(viewport);
                const Rect both = counter.rect->Intersection(seen);
                if (both.Width() > 0.5f && both.Height() > 0.5f)
                    fault(fmt::format("the counter {} lies over \"{}\" ({})", counter.path, *words.text, words.path));
            }
        }
    }

    /// A returning player who reads this language.
    SaveManager::Data Player(int levelsDone) const {
        SaveManager::Data save = ReturningPlayer(levelsDone);
        save.language = save.settingData.language = language_;
        save.gold = 12345;
        return save;
    }

    void Settle(double seconds = 0.6) { Wait(seconds); }

    void Close(std::string_view popUp) {
        Tap(std::string(popUp) + "/closeButton");
        WaitUntilGone(popUp);
    }

    void ConsentAndAgeGate() {
        Kill();
        options.language = DeviceTag(language_);
        WritePrefs(Json::Object());
        Start();
        WaitFor("GDPRChildPortrait/acceptButton");
        Settle();
        Look("consent notice");
        Tap("GDPRChildPortrait/acceptButton");
        WaitFor("NumericAgeGate/okButton");
        Settle();
        Look("age gate");
        options.language = "en";
    }

    void Menu() {
        Kill();
        AnswerConsent();
        WriteSave(Player(1));
        Start();
        WaitFor("SplashScreenController/gameSplashBackground");
        Settle(0.3);
        Look("splash");
        WaitForBoot();
        Settle();
        Look("menu");
        Tap("townButton");
        Settle();
        Look("town requirement");
        Close("requirementPopUp");
        Game().Back();
        WaitFor("exitPopUp");
        Settle();
        Look("quit question");
        Tap("exitPopUp/cancelButton");
        WaitUntilGone("exitPopUp");

        Tap("settingButton");
        WaitFor("settingsPopUp");
        Settle();
        Look("settings");
        Tap("languageDropdown");
        Settle(0.4);
        Look("language list");
        Game().Back();
        Settle(0.3);
        Game().Back();
        WaitUntilGone("settingsPopUp");

        OpenPages("b1");
        Look("pages of a book begun");
        Tap("page/button");
        WaitFor("gameModeSelector");
        Settle();
        Look("mode selector");
    }

    void OpenPages(const std::string& book) {
        Tap(book);
        WaitForTransition();
        Settle();
    }

    void PagesOfEveryState() {
        // Every book cleared: the last shows what is still to come.
        const auto levels = AllLevels();
        StartAtMenu(Player(int(levels.size())));
        Settle();
        Look("menu with every book cleared");
        CenterBook(levels.back().bookGuid);
        OpenPages(levels.back().bookGuid);
        Look("pages of the last book, cleared");
        // A book that is still locked.
        StartAtMenu(Player(1));
        CenterBook(levels.back().bookGuid);
        Tap(levels.back().bookGuid);
        WaitFor("requirementPopUp");
        Settle();
        Look("locked book");
        Close("requirementPopUp");
    }

    void StoryLevel() {
        const auto levels = AllLevels();
        room_ = levels.at(1).room;
        StartAtMenu(Player(1));
        Tap("playButton");
        WaitForScene(room_.id);
        WaitForPlay();
        Settle();
        Look("level");
        MeasureRoom();
        PlaceEveryPiece();
        Settle(1);
        Look("dialog");
        ReadTheDialogs();
        Settle(1);
        Look("end screen");
        Tap("rewardButton");
        WaitFor("displayObject");
        Settle(0.5);
        Look("gold collected");
    }

    void ReplayModes() {
        const StoryJourney::Level first = AllLevels().at(0);
        StartAtMenu(Player(2));
        OpenMode(first, "timeTrialButton");
        Settle();
        Look("time trial");
        DrawAndPlaceEveryPiece();
        WaitFor("completedScoreTimeTMP");
        Settle(1);
        Look("time trial result");
        StartAtMenu(Player(2));
        OpenMode(first, "searchStickerButton");
        Settle();
        Look("hidden object");
        FindEveryTarget();
        WaitFor("completedScoreTimeTMP");
        Settle(1);
        Look("hidden object result");
    }

    void TownAndRoom() {
        SaveManager::Data save = Player(4);
        save.furnitureBag = {{"daisy-rug", 3}};
        StartAtMenu(save);
        Tap("townButton");
        WaitForScene("Town");
        WaitForTransition();
        Settle();
        Look("town");
        const std::string bakery = "tags 8d0c5f3e-41b7-4a52-9c1d-6e2f7a90b3c4";
        Tap(bakery + "/purchaseButton");
        Settle();
        Look("building purchase");
        Close("townPurchasePopUp");
        Tap("tags Pemble House/enterButton");
        WaitForScene("PembleHouse");
        WaitForTransition();
        Settle();
        Look("room");
        Tap("furnitureShopButton");
        WaitFor("furnitureShop/offer0");
        for (const char* tab : {"buttonGround", "buttonSurface", "buttonProps", "buttonWall"}) {
            Tap(tab);
            Settle();
            Look(std::string("furniture shop, ") + tab);
        }
        Tap("randomFurnitureButton");
        WaitFor("displayObject");
        Settle(0.5);
        Look("free piece");
        // What the room shows behind the shop's backdrop does not push the counter down onto the tabs.
        EXPECT_FALSE(Find("displayObject").rect->Overlaps(*Find("sheet/tabs").rect)) << "the counter lies on the tabs";
    }

    void CashShop() {
        StartAtMenu(Player(2));
        Tap("cashShopButton");
        WaitForTransition();
        Settle();
        Look("cash shop packs");
        ScrollDown("promoScroll");
        Look("cash shop packs, scrolled");
        Tap("currencyTabButton");
        Settle(1);
        Look("cash shop currencies");
        ScrollDown("currencyScroll");
        Look("cash shop currencies, scrolled");
        Tap("goldAdsButton/button");
        WaitFor("TestAd");
        Settle();
        Look("test video");
        Wait(3);
        WaitUntilGone("displayObject");
        Tap("energyAdsButton/button");
        WaitFor("displayObject");
        Settle(0.5);
        Look("energy bought");
    }

    void Purchase() {
        StartAtMenu(Player(2));
        Tap("cashShopButton");
        WaitForTransition();
        for (int i = 0; i < 8 && !CanTap("megaStickerPack/button"); ++i) ScrollDown("promoScroll", 1);
        Tap("megaStickerPack/button");
        WaitFor("TestPurchase");
        Settle();
        Look("test purchase sheet");
        Tap("confirmButton");
        WaitFor("GrantedItems");
        Settle(1.5);
        Look("granted items");
    }

    void AdPrompts() {
        SaveManager::Data save = Player(1);
        save.adsTicket = 3;
        save.adsReady = true;
        save.adsDenied = 1;
        // The first stage of the second level is done, so that the pieces of the second are to be guessed.
        room_ = AllLevels().at(1).room;
        SaveManager::LevelData record{.guid = room_.guid, .energyPaid = true, .currentStage = 1};
        const Json level = engine::assets::LoadJson("levels/" + room_.id);
        for (const Json& piece : level.Items("pieces"))
            if (piece.Get<int>("stage") == 0) record.placedID.push_back(piece.Get<int>("layer"));
        save.bookData.front().levelData.push_back(record);
        StartAtMenu(save);
        Tap("playButton");
        WaitForScene(room_.id);
        WaitForPlay();
        Tap("showAdHintButton");
        WaitFor("adHint");
        Settle();
        Look("hint offer");
        Tap("getHintButton");
        WaitFor("adTicketPrompt");
        Settle();
        Look("ticket prompt");
        Game().Back();
        Game().Back();
        Wait(120);
        WaitFor("adGold");
        Settle();
        Look("gold offer");
        Tap("adGold/closeButton");
        WaitUntil([&] { return Has("adGoldForced"); }, "the forced video", 150);
        Settle();
        Look("forced video countdown");
    }

    /// The room keeps the width that it has on the design's shape, scaled as the controls are, and lies whole on the
    /// screen above the pouch: a taller screen shows more of the backdrop, not a smaller room.
    void MeasureRoom() const {
        const engine::ScreenInfo& device = options.screen;
        const float unit = std::min(float(device.width) / ui::kDesignSize.x, float(device.height) / ui::kDesignSize.y);
        const float width = engine::assets::LoadJson("levels/" + room_.id)["room"].Get<Vec2>("size").x * unit;
        const Rect room = *Find("layout/room").rect, pouch = *Find("gameMode1BottomObject").rect;
        EXPECT_GE(room.Width(), 0.97f * width) << "the room is drawn " << room.Width() << " px wide";
        EXPECT_TRUE(room.min.x >= -0.5f && room.max.x <= device.width + 0.5f && room.min.y >= pouch.max.y - 0.5f &&
                    room.max.y <= device.height + 0.5f)
            << "the room lies at [" << room.min.x << ", " << room.min.y << ", " << room.max.x << ", " << room.max.y
            << "]";
    }

    /// Drags the list's content up, to show what lies below.
    void ScrollDown(std::string_view list, int drags = 4) {
        for (int i = 0; i < drags; ++i) {
            const Vec2 middle = CenterOf(list);
            Game().Drag(middle - Vec2{0, 300}, middle + Vec2{0, 300}, 0.3);
        }
        Settle(1);
    }

    Language language_ = Language::EN;
    std::vector<std::string> faults_;
};

TEST_P(EveryScreen, FitsAndCanBeTouched) {
    ConsentAndAgeGate();
    Menu();
    PagesOfEveryState();
    StoryLevel();
    ReplayModes();
    TownAndRoom();
    CashShop();
    Purchase();
    AdPrompts();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

std::vector<Sweep> Sweeps() {
    const engine::ScreenInfo shapes[] = {
        {.width = 1080, .height = 1920},
        // with a camera's notch and a gesture bar that reach deeper than the design's bands
        {.width = 1080, .height = 2400, .insets = {0, 66, 0, 120}},
        {.width = 1536, .height = 2048, .dpi = 264}};
    std::vector<Sweep> sweeps;
    for (const engine::ScreenInfo& shape : shapes)
        for (int language = 0; language < StringT::kLanguageCount; ++language)
            sweeps.push_back({shape, Language(language)});
    return sweeps;
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::ValuesIn(Sweeps()), [](const auto& info) {
    return fmt::format("{}x{}_{}", info.param.screen.width, info.param.screen.height,
                       StringT::NameOf(info.param.language));
});

}  // namespace
