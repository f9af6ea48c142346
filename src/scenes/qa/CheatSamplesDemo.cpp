/*
 * Builds a test scene with one card around a TestCheatsSample component. One button refreshes the
 * sample's method list and shows its size in the pill, the other invokes the sample, and a log
 * console at the foot of the card shows text lines.
 */
#include "scenes/qa/CheatSamplesDemo.h"

#include "qa/cheats/TestCheatsDefinition.h"
#include "qa/panel/LogConsole.h"
#include "scenes/services/DemoCard.h"

namespace scenes {
namespace {

using namespace theme;
using VeloFramework::Cheats::Tests::ExportedCheatMethodsData;
using VeloFramework::Cheats::Tests::TestCheatsSample;

/// The sample's lines, which it writes to the log, shown on the card.
void AddLog(Node card) {
    auto& box = Card(card, "sampleLog", Bottom({0, 250}, {860, 300}), engine::Color::Hex(0x5A3835, 0.85f));
    auto& console = box.GetObject().Add<Pemblenook::LogConsole>();
    auto& lines = Label(box, "lines", "", Fill(ui::Insets::All(20)), kCaption.Aligned(TextAlign::Left).Colored(kCream));
    lines.SetRichText(true);
    console.lines = lines;
}

void Build(engine::Object& root) {
    auto& card = DemoCard(root, "cheatSamplesCard", "Sample cheats",
                          "A game's cheats are listed and run as the QA popup runs them.",
                          {.backdrop = kSky, .card = kButter, .height = 1100});
    // The sample sits on its own child of the root, beside the card. The button handlers hold it
    // and the pill by reference, so both must live as long as the buttons do.
    auto& sample = root.AddChild("TestCheats").Add<TestCheatsSample>();
    // The listing as exported: the card counts it instead of writing it whole into the log.
    sample.exportedJson =
        engine::Json(ExportedCheatMethodsData{VeloFramework::Cheats::CheatMethodInvoker::GetAllCheatMethods()}).Dump(2);
    auto& listed = Pill(card, "listedPill", "Nothing listed yet", Center({0, 200}, {560, 92}), Light(kButter));
    Button(card, "listCheatsButton", "icons/search", "List the cheats", Center({0, 60}, {640, 130}), Tone::Sky)
        .onClick.Add(sample, [&sample, &listed] {
            // Must run before the size is read, since the pill counts what this call leaves in
            // methodsInfo.
            sample.GetMethodsInfo();
            LabelOf(listed).SetText(std::to_string(sample.methodsInfo.size()) + " cheats listed");
        });
    Button(card, "runSampleButton", "icons/play", "Run the sample twice", Center({0, -90}, {640, 130}), Tone::Butter)
        .onClick.Add(sample, [&sample] { sample.InvokeMethod(); });
    AddLog(card);
}

}  // namespace

// The name constant is a string_view, so it is turned into a string explicitly for the definition.
engine::SceneDefinition CheatSamplesDemoScene() { return {std::string(kCheatSamplesDemoScene), Build}; }

}  // namespace scenes
