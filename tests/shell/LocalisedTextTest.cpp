/*
 * Checks that text boxes follow the chosen language in wording, font and size, and that the
 * shipped texts are complete. StringT::language is shared static state, so each test sets it
 * before applying anything. Boxes change only when a refresh or Apply runs after that.
 */
#include "engine/EngineTest.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Text.h"
#include "shell/text/LocalisationController.h"

namespace {

using Language = StringT::Language;

// Root comes first because the box and the controller are added to it while the members
// initialise.
class LocalisedText : public EngineTest {
protected:
    engine::Object& root = engine::Object::Create("root");
    ui::Text& box = ui::AddText(root, "box", "as built");
    LocalisationController& controller = root.Add<LocalisationController>();
};

// Collects each placeholder from its opening brace up to, but not including, the closing one: "{a}
// of {b}" gives "{a" and "{b". A multiset keeps repeats, so a placeholder used twice must appear
// twice in a translation too.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    std::multiset<std::string> names;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        names.insert(text.substr(open, text.find('}', open) - open));
    return names;
}

// A language without its own wording, or a value outside the enum such as 99, shows the English.
// An entry with no box is skipped, and one with no wording at all leaves its box as built.
TEST_F(LocalisedText, BoxesFollowTheLanguageAndFallBackToEnglish) {
    StringT greeting("Hello");
    greeting.FR = "Bonjour";
    ui::Text& unbound = ui::AddText(root, "unbound", "as built");
    root.Add<UIText>().Texts = {{nullptr, greeting}, {box, greeting}, {unbound, StringT()}};

    for (auto [language, shown] :
         {std::pair{Language::FR, "Bonjour"}, {Language::JPN, "Hello"}, {Language(99), "Hello"}}) {
        StringT::language = language;
        RefreshLocalisedTexts();
        EXPECT_EQ(box.GetText(), shown);
        EXPECT_EQ(unbound.GetText(), "as built");
    }
}

// A font's role is its place in a list: Comfortaa is second in the French one, so Korean gives its
// second font. Thai has just one font and falls back to it, while English and the unlisted German
// keep Comfortaa.
TEST_F(LocalisedText, AFontKeepsItsRoleWhereTheLanguageHasOne) {
    controller.fontSwitches = {{Language::EN, {"Quicksand"}},
                               {Language::FR, {"Quicksand", "Comfortaa"}},
                               {Language::KOR, {"Korean", "Japanese"}},
                               {Language::THAI, {"Thai"}}};
    for (auto [language, font] : {std::pair{Language::KOR, "Japanese"},
                                  {Language::THAI, "Thai"},
                                  {Language::EN, "Comfortaa"},
                                  {Language::GER, "Comfortaa"}}) {
        StringT::language = language;
        // Setting the font again undoes the previous row's switch, so each language starts from
        // Comfortaa.
        LocalisationController::Apply(box.SetFont("Comfortaa"));
        EXPECT_EQ(box.GetFont(), font);
    }
}

TEST_F(LocalisedText, ALanguagesSizeLimitsReplaceOnlyLimitsThatWereAskedFor) {
    controller.fontSwitches = {{.lang = Language::THAI, .fontSizeMax = 30}};
    StringT::language = Language::THAI;
    LocalisationController::Apply(box.SetAutoSize(10, 50));
    // Apply was given no limits, so the box keeps its own 50 despite the language's maximum of 30.
    EXPECT_EQ(box.Format().maxSize, 50);
    LocalisationController::Apply(box, 12, 60);
    // With limits passed in, the language's 30 replaces the 60, and 12 stays because the language
    // sets no minimum.
    EXPECT_EQ(std::pair(box.Format().minSize, box.Format().maxSize), std::pair(12.0f, 30.0f));
}

TEST(ScreenTexts, EachHasEveryLanguageAndKeepsItsPlaceholders) {
    for (const std::string& path : engine::assets::List("text")) {
        const engine::Json file = engine::assets::LoadJson(path);
        for (const auto& [key, text] : file.Members())
            for (int language = 0; language < StringT::kLanguageCount; ++language) {
                const char* name = StringT::NameOf(Language(language));
                SCOPED_TRACE(path + " " + key + " " + name);
                // A missing language reads as blank, so absent and empty translations fail alike.
                EXPECT_NE(text.Get(name, ""), "");
                EXPECT_EQ(PlaceholdersOf(text.Get(name, "")), PlaceholdersOf(text.Get("EN", "")));
            }
    }
}

}  // namespace
