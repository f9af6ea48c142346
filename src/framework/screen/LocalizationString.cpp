/*
 * Picks a text for the device's language as the component wakes, fills in the game's name and the
 * replacement words, and writes it to the label. `TextFor` does the choosing and filling without
 * touching the label, and `Awake` supplies the language and finds the label. With no entries the
 * label keeps the text it had.
 */
#include "framework/screen/LocalizationString.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Device.h"
#include "framework/splash/BasicSetupData.h"

namespace {

constexpr std::string_view kGameName = "{GameName}";

/// The game's name from the studio's set-up data; none, with a warning, without it.
std::optional<std::string> GameName() {
    std::optional<std::string> name;
    engine::Guard([&] {
        if (const auto data = Velomark::VeloFramework::BasicSetupData::Load()) name = data->gameName;
    });
    if (!name)
        engine::log::Warning(
            "GameNameData not found in Resources/BasicPackage. Please create one using the "
            "Velomark/BasicPackage/Create "
            "Game Name Data menu");
    return name;
}

}  // namespace

std::optional<std::string> LocalizationString::TextFor(engine::DeviceLanguage language) const {
    if (mydata.empty()) return std::nullopt;
    std::string text = mydata.front().textValue;
    // Skips the first entry, which is the default already. With English "Play" first and French
    // "Jouer" second, a French device gets "Jouer" and a German one "Play".
    const auto match =
        std::find_if(mydata.begin() + 1, mydata.end(), [&](const auto& entry) { return entry.lang == language; });
    // An entry with an empty text counts as untranslated and leaves the default in place.
    if (match != mydata.end() && !match->textValue.empty()) text = match->textValue;

    // Without the set-up data the placeholder stays, where a tester can see it.
    if (engine::Contains(text, kGameName))
        if (const auto name = GameName()) text = engine::ReplaceAll(text, kGameName, *name);
    // The pairs work in list order, each on the result of the one before: "a" to "b" and then "b"
    // to "c" turns "a" into "c". They also reach into the game's name, which is already in.
    for (const auto& [before, after] : replaceStrings)
        if (!before.empty()) text = engine::ReplaceAll(text, before, after);
    return text;
}

void LocalizationString::Awake() {
    const auto text = TextFor(engine::ThisDevice().Language());
    if (!text) return;
    // A reference, so that a label found on the object itself is stored in the field that
    // `useTmpText` selects.
    engine::Ref<ui::Text>& label = useTmpText ? myTMPText : myText;
    if (!label) label = GetObject().Get<ui::Text>();
    if (label) label->SetText(*text);
}
