#include "readers/Readers.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ports/Clock.h"
#include "engine/ports/NativeUi.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "framework/web/RewardResponse.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatServerReplies.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/snapshots/SnapShotDB.h"
#include "readers/MemoryDisk.h"
#include "services/crosspromo/CrossPromoData.h"
#include "shell/content/LevelData.h"
#include "shell/save/SaveManager.h"
#include "shell/save/SaveRanges.h"

namespace readers {
namespace {

using engine::Json;

/// Longer macros are cut off here: a macro may wait for days.
constexpr int kMostMacroFrames = 240;

/// A device whose clock stands still, so that the same input reads the same way every time.
class StillClock : public engine::Clock {
public:
    engine::DateTime UtcNow() const override { return {2030, 1, 1, 12}; }
    engine::TimeSpan UtcOffsetAt(engine::DateTime) const override { return {}; }
    engine::TimeSpan Monotonic() const override { return {}; }
    std::unique_ptr<engine::Timer> StartTimer(engine::TimeSpan, std::function<void()>) override {
        return std::make_unique<engine::Timer>();
    }
};

/// A device that shows its dialogs and toasts to nobody, and whose pickers are never answered.
class UnseenScreen : public engine::NativeUi {
public:
    void ShowDialog(const std::string&, const std::string&, const std::vector<engine::DialogButton>&) override {}
    void ShowToast(const std::string&, engine::ToastLength) override {}
    void PickDate(int, int, int, engine::Callback<int, int, int>) override {}
    void PickTime(int, int, engine::Callback<int, int>) override {}
};

engine::AppOptions OptionsOn(const std::shared_ptr<MemoryDisk>& disk) {
    engine::AppOptions options;
    options.ports.Provide<engine::NativeUi>(std::make_shared<UnseenScreen>());
    options.ports.Provide<engine::FileSystem>(disk);
    options.ports.Provide<engine::Clock>(std::make_shared<StillClock>());
    return options;
}

void Expect(bool promise, const std::string& what) {
    if (!promise) throw std::logic_error(what);
}

/// Two books, the first with two levels, for the mending of book records.
const LevelData& SmallCatalogue() {
    static const LevelData catalogue = [] {
        LevelData made;
        made.books.resize(2);
        made.books[0].guid = "b1";
        made.books[0].levels.resize(2);
        made.books[1].guid = "b2";
        return made;
    }();
    return catalogue;
}

/// What one reads of a stored tree, mended as the game mends it after loading.
SaveManager::Data LoadedTree(const Json& tree) {
    SaveManager::Data data = SaveManager::Data::FromJson(tree);
    BringIntoRange(data, SmallCatalogue());
    return data;
}

}  // namespace

struct ReaderBench::State {
    std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
    engine::Application app{OptionsOn(disk)};
    std::vector<std::string> errors;
};

ReaderBench::ReaderBench() : state_(std::make_unique<State>()) {
    engine::log::Listen(state_->app, [this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) state_->errors.emplace_back(text);
    });
}

ReaderBench::~ReaderBench() = default;

std::vector<std::string> ReaderBench::TakeErrors() { return std::exchange(state_->errors, {}); }

void Save(ReaderBench& bench, std::string_view bytes) {
    bench.state().disk->Clear();
    bench.state().disk->Put("save.json", bytes);
    engine::SaveFile file(*bench.state().disk);
    std::optional<SaveManager::Data> loaded;
    // As the game reads it: a tree that its reader refuses makes the file count as damaged.
    file.Load("save", [&](const Json& tree) { loaded = LoadedTree(tree); });
    if (!loaded) return;
    const SaveManager::Data& data = *loaded;
    for (int count :
         {data.gold, data.energy, data.adsTicket, data.adsDenied, data.premiumData.energyAds, data.premiumData.goldAds})
        Expect(count >= 0, "a count stays negative after loading");
    for (const SaveManager::IsoFurniture& piece : data.furnitureBag) Expect(piece.amount > 0, "an empty bag entry");
    for (const SaveManager::BookData& book : data.bookData) {
        Expect(book.currentLevel >= 0, "a book stands before its first level");
        for (const SaveManager::LevelData& level : book.levelData)
            Expect(level.currentStage >= 0 && level.star2 >= 0 && level.star2 <= SaveManager::kTopStarTier &&
                       level.star3 >= 0 && level.star3 <= SaveManager::kTopStarTier,
                   "a level's stage or stars are out of range");
    }
    // What the game writes back must read as the same tree.
    const Json written = data.ToJson();
    Expect(file.Save("save", written), "the tree cannot be stored");
    std::optional<Json> again;
    Expect(file.Load("save", [&](const Json& tree) { again = LoadedTree(tree).ToJson(); }), "the stored tree is lost");
    Expect(again && *again == written, "the tree changes when it is written and read again");
}

void Preferences(ReaderBench& bench, std::string_view bytes) {
    bench.state().disk->Clear();
    bench.state().disk->Put("prefs.json", bytes);
    engine::Preferences prefs(*bench.state().disk);
    // Every kind of read of keys that players and testers use, whatever they hold.
    for (const char* key : {"PlayerAge", "HasShownGDPR", "MySessions", "CollectionN", "CEMS", "timeToSnapshot", ""}) {
        (void)prefs.HasKey(key);
        (void)prefs.GetInt(key, 7);
        (void)prefs.GetFloat(key, 0.5f);
        (void)prefs.GetString(key, "x");
    }
    prefs.SetInt("MySessions", prefs.GetInt("MySessions") + 1);
    Expect(prefs.Save(), "the preferences cannot be stored");
    engine::Preferences reread(*bench.state().disk);
    Expect(reread.GetInt("MySessions") == prefs.GetInt("MySessions"), "a stored preference reads otherwise");
}

void ServerReply(ReaderBench&, std::string_view bytes) {
    namespace Replies = VeloFramework::Cheats::Replies;
    using VeloFramework::Cheats::CheatDefinition;
    if (bytes.empty()) return;
    const char kind = bytes.front();
    const std::string_view text = bytes.substr(1);
    // The cross-promotion and the cheat server's redeem take any text: they say when it is no answer.
    switch (kind % 4) {
        case 0: {
            using VelomarkCrossPromo::CrossPromoMedia;
            const auto data = VelomarkCrossPromo::CrossPromoData::Read(text);
            if (!data || !data->data.application) return;
            // What the game does next: a draw by weight among the apps with a picture of each size.
            engine::RandomGenerator random(text.size());
            const auto& apps = data->data.application->crossSale;
            for (int size = 0; size <= int(CrossPromoMedia::ImageSize::Icon); ++size) {
                std::vector<int> weights;
                for (const auto& app : apps)
                    weights.push_back(app.HasMediaOfSize(CrossPromoMedia::ImageSize(size)) ? app.weight : 0);
                const std::optional<size_t> drawn = VelomarkCrossPromo::DrawByWeight(weights, random);
                if (drawn && (*drawn >= apps.size() || apps[*drawn].weight <= 0))
                    throw std::logic_error("the draw chose an app without tickets");
            }
            return;
        }
        case 1:
            if (const auto reply = VeloFramework::Cheats::ReadReplyObject(text, "reply")) {
                try {
                    const auto response = CheatDefinition::CheatResponseParser::ParseData(text);
                    // The bundle is a remote cheat in its own text.
                    if (const auto cheat = Json::TryParse(response.bundle.json, "cheat"))
                        (void)cheat->As<CheatDefinition::cheat>();
                } catch (const engine::JsonError&) {
                }
            }
            return;
        default: break;
    }
    // The others are read from JSON objects, and a member of the wrong kind throws JsonError.
    const std::optional<Json> json = Json::TryParse(text, "reply");
    if (!json) return;
    try {
        if (kind % 4 == 2) {
            (void)json->As<Velomark::Http::RewardResponse>();
            (void)json->As<Replies::Response>();
        } else {
            (void)json->As<Replies::SnapshotData>();
            (void)json->As<Replies::MacroData>().message.ToString();
        }
    } catch (const engine::JsonError&) {
    }
}

void Macro(ReaderBench& bench, std::string_view bytes) {
    using Velomark::VeloFramework::ReplayInputsSystem::ReadReplayInputs;
    engine::Object& stage = engine::Object::Create("stage");
    ui::Canvas& canvas = ui::AddOverlayCanvas(stage, "canvas");
    auto& player = canvas.GetObject().Add<ReadReplayInputs>();
    player.StartReadingFile(std::string(bytes));
    for (int frame = 0; frame < kMostMacroFrames && player.IsReading(); ++frame) bench.state().app.RunFrame(1.0f / 60);
    if (player.IsReading()) player.StopReadingFile();
    stage.Destroy();
    bench.state().app.RunFrame(1.0f / 60);
}

void SnapshotIndex(ReaderBench& bench, std::string_view bytes) {
    using VeloFramework::Cheats::SnapShotDB;
    bench.state().disk->Clear();
    bench.state().disk->Put("SHDB.txt", bytes);
    SnapShotDB db = SnapShotDB::Load();
    // What the game does with an index next: check the bodies, file a new snapshot, write it and read it again.
    for (auto record = db.snapShot.begin(); record != db.snapShot.end();) {
        const VeloFramework::Cheats::SnapShot& checked = *record++;
        (void)db.CheckSnapshotFile(checked);
    }
    db.AddSnapshot("[]", VeloFramework::Cheats::TypeSH::demand);
    db.Save();
    const SnapShotDB again = SnapShotDB::Load();
    Expect(again.snapShot.size() == db.snapShot.size(), "the written index reads otherwise");
    // A record names its body's file: whatever it says, nothing is written outside the snapshots' own places.
    for (const std::string& path : bench.state().disk->Paths())
        Expect(path.starts_with("SHDB") || path.starts_with("SnapShots/"), "a snapshot wrote " + path);
}

}  // namespace readers
