/*
 * Checks the plain rules behind the ad, analytics and shop services, mostly as tables of input and
 * expected result. Apart from the random ids, each rule is called directly and its answer depends
 * on its arguments and constant tables, so there is no application or fixture and the tests can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <regex>

#include "services/ads/AdPrivacy.h"
#include "services/analytics/AnalyticsRules.h"
#include "services/analytics/SKANValueUpdater.h"
#include "services/analytics/VMAnalyticsAdapter.h"
#include "services/shop/ShopProducts.h"

using namespace VeloFramework::ToolManagers::Ads;

// The answer has three states: true, false, or nullopt when the text can't be read as a consent
// string. Prefixes 1 and 2 are accepted, and 3 or a missing prefix gives nullopt. Listing 2878
// decides between true and false, so a well-formed but empty list is a refusal, not an unknown.
TEST(AdPrivacy, TheAdditionalConsentStringGrantsConsentOnlyWhenItSays) {
    struct Case {
        const char* text;
        std::optional<bool> consent;
    };
    for (auto [text, consent] : {Case{"2~1.2878.35~dv.", true},
                                 {"1~2878", true},
                                 {"2~1.35.89~dv.", false},
                                 {"2~~dv.", false},
                                 {"3~2878", std::nullopt},
                                 {"2878", std::nullopt},
                                 {"", std::nullopt},
                                 {"~2878", std::nullopt}}) {
        EXPECT_EQ(ConsentFromString(text), consent) << '"' << text << '"';
    }
}

// Three more entries go out for a minor than for an adult, and the two keys checked below must be
// absent for an adult, not sent as false.
TEST(AdPrivacy, AMinorIsChildDirectedEverywhereAndAnAdultIsToldSoWithoutTheMinorsOnlyKeys) {
    const Metadata& minor = PrivacyMetadata(true);
    const Metadata& adult = PrivacyMetadata(false);
    EXPECT_EQ(minor.size(), 19u);
    EXPECT_EQ(adult.size(), 16u);
    for (const auto& [key, value] : minor)
        EXPECT_TRUE(value == "true" || (key == "Pangle_COPPA" && value == "1")) << key;
    for (const auto& [key, value] : adult) {
        EXPECT_NE(key, "HyprMX_ageRestricted");
        EXPECT_NE(key, "Google_Family_Self_Certified_SDKS");
        EXPECT_TRUE(value == "false" || (key == "Pangle_COPPA" && value == "0")) << key;
    }
    // The list is ordered, and the same key sits third for a minor but first for an adult.
    EXPECT_EQ(minor[2].first, "is_child_directed");
    EXPECT_EQ(adult[0].first, "is_child_directed");
}

TEST(AdPrivacy, UserIdsAreFreshAndShapedAlike) {
    // The fixed seed makes the drawn ids the same on each run, so a failure can be repeated.
    engine::RandomGenerator random(7);
    const std::regex shape(R"(\d{4}-\d{4}-\d{12}-\d{8})");
    const std::string first = RandomUserId(random);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(std::regex_match(RandomUserId(random), shape));
    // 4 + 4 + 12 + 8 digits and three hyphens make 31 characters.
    EXPECT_EQ(first.size(), 31u);
    EXPECT_NE(first, RandomUserId(random));
}

TEST(AdPrivacy, RetriesWaitTwiceAsLongEachTime) {
    float wait = 1;
    std::vector<float> waits;
    // Each result is stored and also fed into the next call, so starting from 1 the waits grow to
    // 2, 4, 8 and 16.
    for (int i = 0; i < 4; ++i) waits.push_back(wait = NextRetryWait(wait));
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16}));
}

// The result is an index into the thresholds: -1 lies below the first one, and a value equal to a
// threshold already belongs to its bucket, as 0 does. The same value can land differently in the
// two tables: 9 gives 1 for ads and 4 for revenue.
TEST(AnalyticsRules, ThresholdsGiveTheBucketBelowTheFirstOneAbove) {
    struct Case {
        float value;
        int ads, revenue;
    };
    for (auto [value, ads, revenue] : {Case{-1, -1, -1},
                                       {0, 0, 0},
                                       {0.5, 0, 0},
                                       {1, 1, 1},
                                       {3, 1, 2},
                                       {9, 1, 4},
                                       {10, 2, 4},
                                       {37, 3, 7},
                                       {300, 7, 7}}) {
        EXPECT_EQ(SKANValueUpdater::GetPosition(value, SKANValueUpdater::adsSKANValue), ads) << value;
        EXPECT_EQ(SKANValueUpdater::GetPosition(value, SKANValueUpdater::iapsValue), revenue) << value;
    }
}

// Up to tier 50 the sampled prices are the tier less one cent; tier 51 jumps to 54.99. Tier 0 and
// tier 73, past the last price, give 0.
TEST(AnalyticsRules, PriceTiersAndTransactionIds) {
    for (auto [tier, price] :
         {std::pair{0, 0.0}, {1, 0.99}, {50, 49.99}, {51, 54.99}, {61, 109.99}, {72, 199.99}, {73, 0.0}})
        EXPECT_DOUBLE_EQ(VMAnalyticsAdapter::GetPriceByApplePriceTier(tier), price) << tier;
    // 99 characters is the limit: an id of exactly that length is kept whole and a longer one is
    // cut.
    EXPECT_EQ(ShortTransactionId(std::string(99, 'a')).size(), 99u);
    EXPECT_EQ(ShortTransactionId(std::string(140, 'a')).size(), 99u);
    EXPECT_DOUBLE_EQ(RoundedPrice(4.994), 4.99);
}

// Payload is a string holding JSON, whose json member is again a string holding JSON, hence the
// growing backslashes. Each level is parsed in turn, and a failure at any of them gives an empty
// id instead of an exception.
TEST(AnalyticsRules, TheOrderIdLiesThreeLevelsDeepInAReceipt) {
    const std::string receipt = R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1234\\\"}\"}"})";
    EXPECT_EQ(VMAnalyticsAdapter::GetOrderIdFromGoogleReceipt(receipt), "GPA.1234");
    for (const char* broken : {"", "{}", "[]", R"({"Payload": "not json"})", R"({"Payload": "{\"json\": \"{}\"}"})"})
        EXPECT_EQ(VMAnalyticsAdapter::GetOrderIdFromGoogleReceipt(broken), "") << broken;
}

TEST(ShopProducts, EachStoreIdFindsItsOwnGrant) {
    const std::string prefix = "com.pemblenook.pemble.";
    std::vector<std::string> ids;
    for (const ShopProduct& product : kShopProducts) ids.push_back(prefix + std::string(product.suffix));
    StoreIds storeIds;
    // std::copy overwrites elements and adds none, so StoreIds must already have a slot for each
    // product. The ids go in catalogue order.
    std::copy(ids.begin(), ids.end(), storeIds.begin());
    for (const ShopProduct& product : kShopProducts)
        EXPECT_EQ(FindShopProduct(prefix + std::string(product.suffix), storeIds), &product) << product.suffix;
    // Unknown suffixes, foreign prefixes and differing letter case all give a null pointer, so a
    // caller must check before granting.
    EXPECT_EQ(FindShopProduct("com.pemblenook.pemble.gold_99", storeIds), nullptr);
    EXPECT_EQ(FindShopProduct("com.other.gold_1500", storeIds), nullptr);
    EXPECT_EQ(FindShopProduct("com.pemblenook.pemble.Gold_1500", storeIds), nullptr);
    EXPECT_EQ(StorePrefixFor("com.pemblenook.pemble.china", "a.", "b."), "b.");
    EXPECT_EQ(StorePrefixFor("com.pemblenook.pemble", "a.", "b."), "a.");
}

// Tiers count from 0 to 2; an index on either side gives nullopt, not the nearest tier.
TEST(ShopProducts, TiersRunFromTheSmallestAndStopAtThree) {
    EXPECT_EQ(TierAmount(ShopGrant::Gold, 1), 5000);
    EXPECT_EQ(TierAmount(ShopGrant::Energy, 2), 30);
    EXPECT_EQ(TierAmount(ShopGrant::AdsSkip, 0), 10);
    EXPECT_EQ(TierAmount(ShopGrant::Gold, 3), std::nullopt);
    EXPECT_EQ(TierAmount(ShopGrant::Energy, -1), std::nullopt);
}

TEST(ShopProducts, PricesShowTheirCurrencyAndYenHaveNoDecimals) {
    EXPECT_EQ(PriceText(4.99, "USD"), "4.99 USD");
    EXPECT_EQ(PriceText(480, "JPY"), "480 JPY");
    EXPECT_EQ(PriceText(5, "EUR"), "5.00 EUR");
}
