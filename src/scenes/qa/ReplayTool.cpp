/*
 * Builds the replay tool in two parts. An object on the canvas holds the writer, saver, reader and
 * the view that shows the tool, and stays active. The panel in the safe area holds the recorder's
 * widgets and is switched off at the end. The helpers fill the panel from top to bottom and store
 * each widget in the shared RecordInputsView.
 */
#include "scenes/qa/ReplayTool.h"

#include "engine/ui/ContentFitter.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/RecordInputsView.h"
#include "qa/replay/ReplaySystemView.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using namespace Velomark::VeloFramework::ReplayInputsSystem;

// Rows of 940 fit the panel, whose 1000 less a padding of 24 on each side leaves 952.
constexpr float kRowHeight = 126, kWidth = 940;

/// Opens the tool's keyboard when chosen.
ui::InputField& Field(Node parent, std::string name, const char* placeholder, float width) {
    auto& field = InputField(parent, std::move(name), placeholder, Size(width, kRowHeight));
    field.onSelect.Add(field, [](const std::string&) {
        // The keyboard is looked up at each selection and not kept, so fields can be built before
        // it is. If none is found, the selection opens nothing.
        if (VirtualKeyBoard* keyboard = VirtualKeyBoard::Find()) keyboard->ShowKeyBoard();
    });
    return field;
}

void AddTopMenu(RecordInputsView& view, Node panel) {
    auto& top = Row(panel, "topMenu", Size(kWidth, 90), 20);
    Label(top, "title", "Replay tool", Size(420, 80), kHeading.Aligned(TextAlign::Left));
    view.timer = Label(top, "timer", "0:00", Size(200, 80), kHeading);
    view.topMenu = top.GetObject();
    auto& hide = Button(top, "hideReplayButton", "Hide", Size(260, 110), Tone::Coral);
    // Hiding goes through the shared event and not straight to the panel, so it takes the same
    // path as any other request to show or hide the tool.
    hide.onClick.Add(view, [] { ReplaySystemView::OnShowReplaySystemUI->Invoke(false); });
}

// Two rows: one to record and stop, one to fetch a macro by its number. Each row is also stored as
// an object, so the view can switch it as a whole.
void AddRecording(RecordInputsView& view, Node panel) {
    auto& rec = Row(panel, "recUI", Size(kWidth, kRowHeight + 16), 20);
    view.recUI = rec.GetObject();
    view.recButton = Button(rec, "recButton", "Record", Size(420, kRowHeight), Tone::Berry);
    view.stopRectButton = Button(rec, "stopRectButton", "Stop", Size(420, kRowHeight), Tone::Coral);

    auto& macros = Row(panel, "menuMacros", Size(kWidth, kRowHeight + 16), 20);
    view.menuMacros = macros.GetObject();
    view.macroId = Field(macros, "macroId", "macro id", 360);
    view.macroId->contentType = ui::ContentType::IntegerNumber;
    view.downloadMacroButton =
        Button(macros, "downloadMacroButton", "Download and play", Size(540, kRowHeight), Tone::Sky);
}

void AddSaveForm(RecordInputsView& view, Node panel) {
    // Two fields and a button row take 3 * 126 plus two gaps of 16, which is 410 of the 438 set
    // here.
    auto& form = Column(panel, "saveReplay", Size(kWidth, 3 * kRowHeight + 60), 16);
    view.saveReplay = form.GetObject();
    view.userName = Field(form, "userName", "your name", kWidth);
    view.descriptionFile = Field(form, "descriptionFile", "what the macro does", kWidth);
    auto& buttons = Row(form, "saveButtons", Size(kWidth, kRowHeight), 20);
    view.uploadMacroButton = Button(buttons, "uploadMacroButton", "Upload", Size(420, kRowHeight), Tone::Leaf);
    view.cancelMacroButton = Button(buttons, "cancelMacroButton", "Cancel", Size(420, kRowHeight), Tone::Cream);
}

}  // namespace

void AddReplayTool(const ScreenParts& screen) {
    auto& system = Box(screen.canvas, "replaySystem");
    system.Add<WriteReplayInputs>();
    system.Add<SaveReplayInputs>();
    system.Add<ReadReplayInputs>();

    // The height of 0 is replaced by the fitter. With the pivot at the foot, the lower edge stays
    // at 40: showing the save form adds 438 + 16 = 454, all of it at the top.
    auto& panel = Panel(screen.safe, "replayPanel", Bottom({0, 40}, {1000, 0}), kCream);
    panel.GetObject().Get<ui::RectTransform>()->SetPivot({0.5f, 0});  // it grows upwards with its form
    panel.GetObject().Add<ui::VerticalLayout>().SetPadding(ui::Insets::All(24)).SetSpacing(16);
    panel.GetObject().Add<ui::ContentFitter>().FitHeight();
    panel.GetObject().Add<DragAndDropUI>();
    auto& view = panel.GetObject().Add<RecordInputsView>();
    panel.GetObject().Add<PanZoom>();  // only while the tool shows
    AddTopMenu(view, panel);
    AddRecording(view, panel);
    AddSaveForm(view, panel);

    AddVirtualKeyboard(screen.canvas);
    // Must not sit on the panel: once that is inactive, a component on it could not be relied on
    // to bring it back.
    auto& shower = system.Add<ReplaySystemView>();
    shower.replaySystemGO = panel.GetObject();
    panel.GetObject().SetActive(false);
}

}  // namespace scenes
