// The cross-promotion manager against a promotion server on loopback.

#include <fmt/format.h>

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/ports/InstalledApps.h"
#include "engine/scene/Application.h"
#include "services/CrossPromoServer.h"
#include "services/crosspromo/CrossPromoItem.h"

namespace {

using engine::ReplaceAll;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Direction = VelomarkCrossPromo::CrossPromoManager::AdDirection;

// Handle joins the body and the content type with " | ", so one comparison covers both. The
// category is "adult" because StartGame's default age is 30.
constexpr const char* kQuery =
    R"({"query":"query { application(googleId: \"com.pemblenook.pemble\", ageCategory: \"adult\") { id name )"
    R"(googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } weight clickUrl )"
    R"(impressionUrl} }, cdnUrl } "} | application/json; charset=UTF-8)";

// Keeps the order of arrival and cuts the nine characters of "GET /cdn/", so "GET
// /cdn/cakes/icon.png" becomes "cakes/icon.png".
std::vector<std::string> Downloads(const std::vector<std::string>& requests) {
    std::vector<std::string> found;
    for (const std::string& request : requests)
        if (request.starts_with("GET /cdn/")) found.push_back(request.substr(9));
    return found;
}

TEST_F(CrossPromoTest, AsksForTheConfigurationOfTheGameAndFetchesAnImageOfEverySize) {
    StartGame();
    // One configuration query and the seven pictures of "cakes".
    WaitForRequests(8);
    EXPECT_EQ(LastQuery(), kQuery);
    EXPECT_THAT(Downloads(Requests()), testing::UnorderedElementsAre(
                                           "cakes/landscape.png", "cakes/portrait.png", "cakes/inline.png",
                                           "cakes/square.png", "cakes/banner.png", "cakes/large.png", "cakes/icon.png"))
        << "an app of weight 0 is never chosen";
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configData"), config);
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configAgeGroup"), "Adult");
    // StoredConfig(0) works out the second of the start, which is the stamp that the received
    // configuration must carry.
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configTimeStamp"),
              StoredConfig(0)["CrossPromoManager.configTimeStamp"].AsString());
    EXPECT_EQ(ReadFile(Cached("cakes", "banner.png")), images["banner.png"]) << "prepared, though no view shows it";
}

// The hour's end is exclusive: at 3500 seconds the stored configuration is used, at exactly 3600
// it is requested again.
TEST_F(CrossPromoTest, KeepsTheStoredConfigurationForItsHour) {
    struct Case {
        int64_t age;
        bool asksAgain;
    };
    for (const auto [age, asksAgain] : {Case{3500, false}, Case{3600, true}}) {
        StartGame(30, StoredConfig(age));
        // Seven is what the fresh configuration causes, pictures alone. The expired one causes
        // eight, with the query first, so the first entry tells the two apart.
        WaitForRequests(7);
        EXPECT_EQ(Requests()[0] == "POST /graphql", asksAgain) << age << " s old";
        EXPECT_EQ(Logged(fmt::format("Config is: {} seconds old, requesting new", age)), asksAgain);
        EXPECT_EQ(Logged(fmt::format("as its only {} seconds old", age)), !asksAgain);
        Kill();
        // With the pictures still cached, the second round would send only its query and never
        // reach seven requests. The game is stopped first so that it no longer uses the folder.
        std::filesystem::remove_all(folder.Path() / "crosspromo");
        // Makes entry 0 the first request of the next start.
        ResetRequests();
    }
}

// The stored configuration is only 10 seconds old, so its age cannot be the reason for the new
// query; age 12 against the stored "Adult" is.
TEST_F(CrossPromoTest, DropsAFreshConfigurationWhenTheAgeGroupChanges) {
    StartGame(12, StoredConfig(10, "Adult"));
    // The query and all seven pictures, as on a start with nothing stored.
    WaitForRequests(8);
    EXPECT_THAT(LastQuery(), HasSubstr(R"(ageCategory: \"kid\")"));
    EXPECT_TRUE(Logged("Age group has changed from 'Adult' to 'Kid', resetting config cache"));
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configAgeGroup"), "Kid");
}

TEST_F(CrossPromoTest, KeepsOnlyTheListedImagesInTheCache) {
    // The three files cover a listed picture, an unlisted one in a listed app's folder, and a
    // folder whose app is not in the configuration.
    WriteFile(Cached("cakes", "icon.png"), images["icon.png"]);
    WriteFile(Cached("cakes", "last-year.png"), "old");
    WriteFile(Cached("gone", "poster.png"), "old");
    StartGame(30, StoredConfig(10));
    // The configuration is fresh, so there is no query, and the icon is on disk: six of the seven
    // sizes remain.
    WaitForRequests(6);
    EXPECT_FALSE(std::filesystem::exists(Cached("cakes", "last-year.png")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "crosspromo" / "gone"));
    EXPECT_THAT(Downloads(Requests()), Not(Contains("cakes/icon.png"))) << "it was already there";
    EXPECT_TRUE(Logged("(already downloaded)"));
}

TEST_F(CrossPromoTest, EachViewShowsTheImageAndReportsItsImpression) {
    StartGame();
    WaitForRequests(8);
    Game().LoadScene("CrossPromoDemo");
    struct Case {
        const char* button;
        const char* view;
    };
    // Requests are not reset between views, so the expected number of impressions grows by one
    // with each round.
    long impressions = 0;
    // largeBanner comes up twice, the second time after the other views, so the last round shows a
    // picture that was already shown and closed.
    for (const auto [button, view] : {Case{"bannerButton", "largeBanner"},
                                      {"iconAnimatedButton", "icon"},
                                      {"rectangleButton", "rectangle"},
                                      {"popupAnimatedButton", "popup"},
                                      {"fullscreenButton", "fullscreenPortrait"},
                                      {"bannerAnimatedButton", "largeBanner"}}) {
        Tap(button);
        WaitFor(std::string(view) + "/promoImage");
        const engine::Rect shown = *Find(std::string(view) + "/promoImage").rect;
        EXPECT_GT(shown.max.x - shown.min.x, 150) << view;
        WaitUntil([&] { return std::ranges::count(Requests(), std::string("GET /seen/cakes")) > impressions; },
                  "the impression");
        ++impressions;
        Tap(std::string(view) + "/closeButton");
        WaitUntilGone(std::string(view) + "/promoImage");
    }
    // Seven is one download for each size, all made before the first view opened; six shows added
    // none.
    EXPECT_THAT(Downloads(Requests()), testing::SizeIs(7)) << "each image is shown again from the cache";
}

TEST_F(CrossPromoTest, KeepsItsSpacingBetweenTwoImpressions) {
    // Set before StartGame, because the game reads the spacing from the reply to its query.
    config = Config(5);
    StartGame();
    WaitForRequests(8);
    EXPECT_TRUE(Manager().ShowIcon(Direction::None));
    Wait(4);
    // The icon counted as an impression, so four seconds later another size is refused too. One
    // more second makes five, and the limit itself is allowed.
    EXPECT_FALSE(Manager().ShowRectangle(Direction::None)) << "the spacing holds for every size";
    EXPECT_TRUE(Logged("too early to show new ad, seconds since last impression: 4 (waiting: 5)"));
    Wait(1);
    EXPECT_TRUE(Manager().ShowRectangle(Direction::None)) << "exactly the spacing later";
}

/// The draw as a list of every ticket makes it, each entry's index once for each of its tickets.
std::optional<size_t> ListDraw(const std::vector<int>& weights, engine::RandomGenerator& random) {
    std::vector<size_t> tickets;
    // A negative weight counts as 0. The weights {-1, 5, 0, 2} give seven tickets: index 1 five
    // times, then index 3 twice.
    for (size_t i = 0; i < weights.size(); ++i) tickets.insert(tickets.end(), std::max(weights[i], 0), i);
    // Returns before the generator is used, since there is no ticket to draw from.
    if (tickets.empty()) return std::nullopt;
    // One number is drawn for the whole list; the upper bound is exclusive, as the size is one
    // past the last ticket.
    return tickets[size_t(random.Range(0, int(tickets.size())))];
}

// Small weights are compared draw by draw with ListDraw. For huge ones that list would need up to
// billions of entries, so only the share of each index is checked.
TEST(CrossPromoDraw, GivesWhatAListOfEveryTicketGivesAndTheSameOddsForHugeWeights) {
    using VelomarkCrossPromo::DrawByWeight;
    // The lists cover no entries, no tickets, a single winner on either side, ties and negative
    // weights. The smallest int is written as a difference because 2147483648 alone does not fit
    // an int.
    const std::vector<std::vector<int>> small = {{},
                                                 {0},
                                                 {-4},
                                                 {1},
                                                 {3, 0},
                                                 {0, 3},
                                                 {2, 2},
                                                 {-1, 5, 0, 2},
                                                 {1, 1, 1, 1, 1},
                                                 {97, 1, 0, 31},
                                                 {0, -2147483647 - 1, 1000}};
    for (const std::vector<int>& weights : small) {
        for (uint64_t seed = 0; seed < 1000; ++seed) {  // every seed that the game uses
            // Two generators with the same seed, so that each way of drawing starts from the same
            // state and uses up numbers of its own.
            engine::RandomGenerator once(seed), again(seed);
            ASSERT_EQ(DrawByWeight(weights, once), ListDraw(weights, again))
                << testing::PrintToString(weights) << ", seed " << seed;
        }
    }
    // The second list adds up to 4294967295, which is more than an int can hold.
    const std::vector<std::vector<int>> huge = {
        {100'000'000, 0}, {2147483647, 2147483647, 1}, {500'000'000, 500'000'000, 500'000'000, 500'000'000}};
    for (const std::vector<int>& weights : huge) {
        // The start value 0.0 makes the sum a double; a plain 0 would add in int and overflow.
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        std::vector<int> drawn(weights.size());
        for (uint64_t seed = 0; seed < 4000; ++seed) {
            engine::RandomGenerator random(seed);
            // value() and at() throw on an empty draw or an index past the end, so either one ends
            // the test instead of being counted.
            ++drawn.at(DrawByWeight(weights, random).value());
        }
        // With 4000 draws a share of one half has a standard deviation of about 0.008, so 0.03
        // leaves nearly four of them. The seeds are fixed, so the outcome repeats from run to run.
        for (size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(drawn[i] / 4000.0, weights[i] / total, 0.03) << testing::PrintToString(weights) << " " << i;
    }
}

TEST_F(CrossPromoTest, HostileWeightsCostAFrameNothingAndDrawAsBefore) {
    // Two more apps, with an icon each, after the two of the usual configuration.
    const auto app = [](const char* id, const char* weight) {
        // The numbered {0} puts the id into three places, and the weight stays text so that it
        // reaches the JSON exactly as written in the case.
        return fmt::format(R"({{"id": "{0}", "name": "{0}", "googleId": "com.example.{0}", "weight": {1}, "media":
            [{{"filename": "icon.png", "imageSize": "ICON_128x128", "enabled": true}}]}})",
                           id, weight);
    };
    struct Case {
        const char *cakes, *boats, *others;
        size_t downloads;
    };
    // In the third case the four weights add up to 2000000000. In the last no weight is above 0,
    // so no app can be drawn and nothing is downloaded.
    for (const auto [cakes, boats, others, downloads] :
         {Case{"100000000", "0", "0", 7}, Case{"2147483647", "2147483647", "0", 7},
          Case{"500000000", "500000000", "500000000", 7}, Case{"-3", "0", "-2147483648", 0}}) {
        SCOPED_TRACE(fmt::format("weights {}, {} and {}", cakes, boats, others));
        // The weight 3 of "cakes" is replaced first, and none of its new values begins with 0, so
        // the second replacement reaches only "boats".
        config = ReplaceAll(ReplaceAll(Config(), R"("weight": 3)", fmt::format(R"("weight": {})", cakes)),
                            R"("weight": 0)", fmt::format(R"("weight": {})", boats));
        // The searched text is the end of the app list: the brace of "boats", the bracket and the
        // brace of the application. The new apps go in after the weights are replaced; otherwise
        // their own weight of 0 would take on that of "boats".
        config = ReplaceAll(config, "}]}, \"cdnUrl\"",
                            fmt::format("}}, {}, {}]}}, \"cdnUrl\"", app("kites", others), app("bells", others)));
        StartGame();
        // The result is dropped so that the next call measures the frames from here on, without
        // those of the start.
        Game().TakeStats();
        WaitForRequests(1 + downloads);
        // Leaves time for a surplus download, which the exact count below would then show.
        Wait(0.5);
        EXPECT_LT(Game().TakeStats().maxMs, 250) << "the longest frame, in which the configuration came";
        EXPECT_TRUE(Logged("Activating config with 4 cross apps"));
        const std::vector<std::string> fetched = Downloads(Requests());
        EXPECT_EQ(fetched.size(), downloads);
        // Six sizes have a picture only from "cakes", so those always go to it, while the icon may
        // come from any app with tickets.
        EXPECT_GE(std::ranges::count_if(fetched, [](const std::string& file) { return file.starts_with("cakes/"); }),
                  downloads == 0 ? 0 : 6)
            << "the sizes of which only the first app has pictures";
        Kill();
        std::filesystem::remove_all(folder.Path() / "crosspromo");
        ResetRequests();
    }
}

TEST_F(CrossPromoTest, AReplyOverTheLimitIsNotKeptAndALongOneIsLoggedInPart) {
    const auto named = [this](size_t length) { return ReplaceAll(Config(), "Boat Bay", std::string(length, 'b')); };
    // Appends 5 MiB of zeros to one picture; the cached file must hold them too.
    images["large.png"] += std::string(5 << 20, '\0');  // a picture may be longer than a reply
    config = named(100'000);
    StartGame();
    WaitForRequests(8);
    EXPECT_EQ(ReadPrefs().Get<std::string>("CrossPromoManager.configData"), config);
    EXPECT_TRUE(Logged("[CrossPromo] Config json from API: {\"data\""));
    EXPECT_FALSE(Logged(std::string(2000, 'b'))) << "no line holds the whole reply";
    EXPECT_EQ(ReadFile(Cached("cakes", "large.png")), images["large.png"]);
    Kill();
    ResetRequests();

    // The name alone is as long as the limit, so the JSON around it takes the reply over.
    config = named(engine::kMaxReplyBytes);
    StartGame();
    WaitForRequests(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("[CrossPromo] API Error: ")))
        << "as when the server cannot be reached";
    EXPECT_FALSE(ReadPrefs().Has("CrossPromoManager.configData"));
    EXPECT_THAT(Downloads(Requests()), testing::IsEmpty());
}

// The name and the click address are each 100000 characters long or more, and each log line may
// hold only the first 1000 bytes of them.
TEST_F(CrossPromoTest, TheServersLongNamesAndAddressesAreLoggedInPart) {
    const std::string name(100'000, 'n'), path(100'000, 'p');
    config = ReplaceAll(ReplaceAll(Config(), "Cake Street", name), R"("clickUrl": "")",
                        R"("clickUrl": "http://127.0.0.1/)" + path + "\"");
    StartGame();
    WaitForRequests(8);
    ASSERT_TRUE(Manager().ShowIcon(Direction::None));
    // The line about the received impression is written only after the server has answered, so the
    // test waits for the request and then a little longer.
    WaitUntil([&] { return std::ranges::count(Requests(), std::string("GET /seen/cakes")) > 0; }, "the impression");
    Wait(0.2);
    engine::FindComponent<VelomarkCrossPromo::CrossPromoItem>()->GoToGame();
    // 100000 characters less the 1000 kept leave 99000.
    const std::string cut = "… (99000 more bytes)";
    EXPECT_TRUE(Logged("would be for app: " + std::string(1000, 'n') + cut));
    EXPECT_TRUE(Logged("Impression tracking Received: counted for app: " + std::string(1000, 'n') + cut));
    // The address before the first p takes 17 characters, so 983 of the p's fit into the 1000 and
    // 100017 - 1000 = 99017 are left over.
    EXPECT_TRUE(Logged("[CrossPromo] open url: http://127.0.0.1/" + std::string(983, 'p') + "… (99017 more bytes)"));
    EXPECT_FALSE(Logged(std::string(2000, 'n')));
    EXPECT_FALSE(Logged(std::string(2000, 'p')));
}

TEST_F(CrossPromoTest, ANumberThatNoIntHoldsCountsAsNone) {
    // 2147483648 is one more than the largest int, so "cakes" loses its tickets, and "boats" gets
    // a weight of 1 to have one app to draw. The spacing is out of range on the negative side.
    config = ReplaceAll(ReplaceAll(ReplaceAll(Config(), R"("weight": 3)", R"("weight": 2147483648)"), R"("weight": 0)",
                                   R"("weight": 1)"),
                        R"("spacingLength": 0)", R"("spacingLength": -9999999999)");
    StartGame();
    // The query and the one icon of "boats"; the other six sizes have pictures only in "cakes",
    // which has no tickets.
    WaitForRequests(2);
    Wait(0.5);
    EXPECT_TRUE(Logged("Activating config with 2 cross apps"));
    EXPECT_THAT(Downloads(Requests()), testing::ElementsAre("boats/boat-icon.png")) << "the first app has no tickets";
    EXPECT_TRUE(Manager().ShowIcon(Direction::None));
    Wait(0.2);  // prepared again from the cache
    EXPECT_TRUE(Manager().ShowIcon(Direction::None)) << "no spacing between two impressions";
}

// The reply is valid JSON but has no application. The first error belongs to that reply and the
// second to the attempt to show a popup.
TEST_F(CrossPromoTest, AShowWithoutAConfigurationFails) {
    config = R"({"data": {"cdnUrl": "/cdn/"}})";
    StartGame();
    WaitForRequests(1);
    EXPECT_FALSE(Manager().ShowPopup(Direction::Pop));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("[CrossPromo] API Error"), HasSubstr("[CrossPromo] Exception: ")));
    EXPECT_FALSE(ReadPrefs().Has("CrossPromoManager.configData")) << "a reply without an application is not kept";
}

TEST_F(CrossPromoTest, AnImageThatDoesNotDecodeIsFetchedAgain) {
    // The server still answers 200 with these bytes, so the download succeeds and the fault
    // appears only when the picture is decoded.
    images["icon.png"] = "not a picture";
    StartGame();
    WaitForRequests(8);
    EXPECT_FALSE(Manager().ShowIcon(Direction::None));
    EXPECT_FALSE(Has("icon/promoImage"));
    // The ninth request is the second fetch of the icon, set off by the failed show.
    WaitForRequests(9);
    EXPECT_THAT(Downloads(Requests()), testing::Contains("cakes/icon.png").Times(2));
    TakeErrors();
}

// Each app has a size of its own and so is the only candidate for it. No name can therefore go
// untried because another app was drawn instead.
TEST_F(CrossPromoTest, NamesThatLeaveTheCacheWriteAndDeleteNothingOutsideIt) {
    const auto app = [](const char* id, const char* file, const char* size) {
        return fmt::format(R"({{"id": "{}", "name": "{}", "googleId": "com.example.{}", "weight": 1,
                             "media": [{{"filename": "{}", "imageSize": "{}", "enabled": true}}]}})",
                           id, id, size, file, size);
    };
    // The doubled backslashes of "back" pass through C++ and then JSON, which leaves a single one
    // in the file name.
    config = fmt::format(R"({{"data": {{"application": {{"id": "pemble", "crossSale": [{}, {}, {}, {}, {}, {}]}},
                                        "cdnUrl": "{}/cdn/"}}}})",
                         app("..", "a.png", "ICON_128x128"), app("up", "..%2F..%2Fescape.png", "LARGE_BANNER_640x200"),
                         app("sub", "nested/escape.png", "RECTANGLE_800x800"), app("dots", "..", "BANNER_640x100"),
                         app("back", "..\\\\escape.png", "INLINE_RECTANGLE_600x500"),
                         app("cakes%2F..", "escape.png", "INTERSTITIAL_PORTRAIT_1536x2048"), base);
    // The picture is stored under the escaped and the plain name, so the server has an answer
    // whichever form the path takes.
    images["escape.png"] = images["..%2F..%2Fescape.png"] = Png(4, 4);
    // This file lies one level above the cache. The app id ".." would make that level the app's
    // own folder, where a file that is not listed would be cleaned away.
    WriteFile(folder.Path() / "precious.png", "mine");
    WriteFile(folder.Path() / "crosspromo" / "listed.png", "a file beside the app folders");
    StartGame();
    WaitForRequests(2);
    Wait(1);

    EXPECT_THAT(Downloads(Requests()),
                testing::UnorderedElementsAre("up/..%2F..%2Fescape.png", "cakes%2F../escape.png"))
        << "only plain names are asked for";
    EXPECT_EQ(ReadFile(folder.Path() / "precious.png"), "mine");
    // Searches the whole test folder: from crosspromo/up, the name with two steps upwards would
    // land directly in it, outside the cache.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("escape"))) << entry.path();
    EXPECT_FALSE(Manager().IsReady(VelomarkCrossPromo::CrossPromoMedia::ImageSize::LargeBanner));
}

TEST_F(CrossPromoTest, FetchesNothingFromAContentHostThatIsNoWebAddress) {
    config = ReplaceAll(config, base + "/cdn/", "file://" + folder.Path().string() + "/");
    // A real picture lies where the file address points, so a fetch that followed it would succeed
    // and be noticed.
    WriteFile(folder.Path() / "cakes" / "icon.png", images["icon.png"]);
    StartGame();
    WaitForRequests(1);
    // No second request is expected, so there is nothing to wait for except time in which one
    // could arrive.
    Wait(1);
    EXPECT_THAT(Requests(), testing::ElementsAre("POST /graphql"));
    EXPECT_FALSE(std::filesystem::exists(Cached("cakes", "icon.png")));
    EXPECT_FALSE(Manager().ShowIcon(Direction::None));
}

/// Answers for the apps that it knows, and cannot tell for the others.
class Installed : public engine::InstalledApps {
public:
    // Counts the calls of setContext, so that a test can tell whether it ran once or before every
    // question.
    int contexts = 0;

    void setContext() override { ++contexts; }
    bool appInstalledOrNot(const std::string& packageName) override {
        if (packageName == "com.example.cakes") return true;
        // Thrown for every package other than that of "cakes", to stand for a check that fails
        // rather than one that says no.
        throw std::runtime_error("no answer");
    }
};

TEST_F(CrossPromoTest, AnInstalledAppIsNotPromotedAndOneThatCannotBeToldStaysEligible) {
    // With its usual weight of 0, "boats" would not be drawn whatever the checker said.
    config = ReplaceAll(config, R"("weight": 0)", R"("weight": 2)");
    StartGame();
    const auto installed = std::make_shared<Installed>();
    // The checker has to be in place before the manager asks about the first app, so it is
    // provided before the wait.
    engine::App().AllPorts().Provide<engine::InstalledApps>(installed);
    // The query and the icon of "boats", the only size that is left once "cakes" is ruled out.
    WaitForRequests(2);
    Wait(1);
    EXPECT_EQ(installed->contexts, 1) << "the checker is handed its context once, before its first answer";
    EXPECT_THAT(Downloads(Requests()), testing::ElementsAre("boats/boat-icon.png"));
    EXPECT_TRUE(Logged("[CrossPromo] app cakes won't be advertised as already installed"));
    EXPECT_TRUE(Logged("[CrossPromo] can't test if com.example.boats app installed. Reason: no answer"));
}

}  // namespace
