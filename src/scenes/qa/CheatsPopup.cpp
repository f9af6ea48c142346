/*
 * Registers a popup template whose builder assembles a modal dialog with a CheatsController on its
 * content. A menu toggle, a section dropdown and a result line sit above one box that holds five
 * sections. Each section has its own child object with a section component, which is given a name
 * and refs to its widgets. Lists start empty, and the sections that need rows get row templates
 * for them.
 */
#include "engine/storage/TemplateLibrary.h"
#include "engine/ui/ContentFitter.h"
#include "framework/popups/ModalPopup.h"
#include "qa/popup/CheatsController.h"
#include "qa/popup/MethodsSection.h"
#include "qa/popup/ReplayToolCheatView.h"
#include "qa/popup/TimeCheatsUISection.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using namespace Velomark::VeloFramework;
using VeloFramework::Cheats::CheatsController;

// Every section is laid out within this size. The height is also passed to the variable and
// snapshot sections, which work out their list heights from it, so a change here reaches them too.
constexpr float kWidth = 860, kSectionHeight = 1020;

/// A column that is as high as what it holds.
engine::Object& FittedColumn(Node parent, std::string name, float width, float spacing = 12) {
    // The height of 0 is only a start: the fitter sets it from the children, so the column grows
    // and shrinks with them.
    auto& column = Column(parent, std::move(name), Size(width, 0), spacing);
    column.GetObject().Add<ui::ContentFitter>().FitHeight();
    return column.GetObject();
}

// One row for one cheat parameter. It carries both a text field and a toggle, and the element
// keeps a ref to each, so the same template serves bool and other parameters.
engine::Template ParameterRow() {
    return {"parameter", [](engine::Object& row) {
                Place(row, Size(760, 130));
                auto& element = row.Add<ParameterUIElement>();
                element.title = Label(row, "title", "", Left({150, 0}, {280, 100}), kBody.Aligned(TextAlign::Left));
                element.noBoolParameter = InputField(row, "value", "", Right({-220, 0}, {440, 120}));
                element.boolParameter = Toggle(row, "toggle", Right({-100, 0}));
            }};
}

// One cheat method: a header that is itself the button, and below it a column for the parameters
// and the Run button. The row has no height of its own; with the header's 150 and the gap of 8 it
// comes to 158 plus the height of the column.
engine::Template MethodRow() {
    return {"method", [](engine::Object& row) {
                Place(row, Size(kWidth - 20, 0));
                row.Add<ui::VerticalLayout>().SetSpacing(8);
                row.Add<ui::ContentFitter>().FitHeight();
                auto& element = row.Add<MethodUIElement>();
                auto& header = Card(row, "header", Size(kWidth - 20, 150), kPaper);
                element.rowButton = MakeButton(header);
                element.title = Label(header, "title", "", TopBand(-45, 60, 24), kBody.Aligned(TextAlign::Left));
                element.description =
                    Label(header, "description", "", BottomBand(45, 60, 24), kCaption.Aligned(TextAlign::Left));
                auto& extra = FittedColumn(row, "extra", kWidth - 20);
                // The same column is both the panel and the container, so whatever is put in the
                // container shares it with the Run button and is shown or hidden together with it.
                element.ExtraPanel = extra;
                element.MethodsContainer = extra;
                element.Apply = Button(extra, "applyButton", "Run", Size(320, 126), Tone::Leaf);
                element.parameterTemplate = ParameterRow();
            }};
}

/// A button that names one cheat class.
engine::Template ClassRow() {
    // No component keeps refs to these parts, so the name "label" is the handle by which code that
    // fills the row can find the text. Keep it when changing the layout.
    return {"class", [](engine::Object& row) {
                Place(row, Size(kWidth - 20, 130));
                auto& face = Card(row, "face", Fill(), kSky);
                Label(face, "label", "", Fill(ui::Insets::All(16)), kBody);
                MakeButton(row);
            }};
}

// The list shows rows of two kinds, methods and classes, so the section gets one content object
// and two templates. The return button sits between the filter and the list, in the same column.
void AddMethodsSection(Node sections) {
    auto& root = Box(sections, "methodsSection");
    auto& section = root.Add<GodModeMethodsCheatsUISection>();
    section.name = "Cheat methods";
    auto& column = Column(root, "column", Fill(), 16);
    auto& filter = Row(column, "filter", Size(kWidth, 126), 16);
    section.filterText = InputField(filter, "filterText", "filter by name", Size(560, 120));
    section.filterClear = Button(filter, "filterClear", "Clear", Size(240, 120), Tone::Cream);
    section.returnFromClass = Button(column, "returnFromClass", "< Return", Size(kWidth, 110), Tone::Cream);
    // The 300 covers what stands above the list: the filter's 126, the return button's 110 and two
    // gaps of 16 make 268, which leaves 32 spare. The list itself gets 1020 - 300 = 720.
    auto& list = ScrollColumn(column, "methods", Size(kWidth, kSectionHeight - 300), 12);
    section.methodsContent = list.content->GetObject();
    section.methodRowTemplate = MethodRow();
    section.classRowTemplate = ClassRow();
}

// Only the two buttons are handed over; the tool they show and hide is built on the hub and not
// inside this popup, so it can outlive the popup's closing.
void AddReplaySection(Node sections) {
    auto& root = Box(sections, "replaySection");
    auto& section = root.Add<ReplayInputsSystem::UI::ReplayToolCheatView>();
    section.name = "Replay tool";
    auto& column = Column(root, "column", Top({0, -260}), 24);
    Paragraph(column, "help",
              "Record taps and swipes as a macro, upload it, or download one by its id and play it. Close this "
              "popup to play while the tool records.",
              kWidth, kBody);
    section.showButton = Button(column, "showReplayButton", "Show the replay tool", Size(640, 142), Tone::Leaf);
    section.hideButton = Button(column, "hideReplayTool", "Hide it", Size(640, 142), Tone::Cream);
}

// An input field limited to whole numbers. The caller stores the returned reference in its
// component, which reads the text from there.
ui::InputField& NumberField(Node parent, std::string name, const char* placeholder) {
    auto& field = InputField(parent, std::move(name), placeholder, Size(300, 120));
    field.contentType = ui::ContentType::IntegerNumber;
    return field;
}

// Holds two separate components: the section for moving the clock by days and hours, and a
// TimeDebug on the last line with its own hours field and button.
void AddTimeSection(Node sections) {
    auto& root = Box(sections, "timeSection");
    auto& section = root.Add<VeloFramework::Cheats::TimeCheatsUISection>();
    section.name = "Clock";
    auto& column = Column(root, "column", Top({0, -320}), 20);  // at the top of the section
    section.currentTimeText = Label(column, "currentTimeText", "", Size(kWidth, 70), kBody);
    section.overwrittenTimeText = Label(column, "overwrittenTimeText", "", Size(kWidth, 70), kBody);
    auto& inputs = Row(column, "offset", Size(kWidth, 126), 20);
    section.daysInputField = NumberField(inputs, "daysInputField", "days");
    section.hoursInputField = NumberField(inputs, "hoursInputField", "hours");
    // Three buttons of 260 and two gaps of 20 take 820 of the 860.
    auto& buttons = Row(column, "buttons", Size(kWidth, 142), 20);
    section.overwriteTimeButton = Button(buttons, "overwriteTimeButton", "Move", Size(260, 126), Tone::Leaf);
    section.resetTimeButton = Button(buttons, "resetTimeButton", "Reset", Size(260, 126), Tone::Cream);
    section.reloadSceneButton = Button(buttons, "reloadSceneButton", "Restart", Size(260, 126), Tone::Coral);

    auto& line = Row(column, "timeDebug", Size(kWidth, 126), 20);
    auto& debug = line.GetObject().Add<VeloFramework::Cheats::TimeDebug>();
    debug.DateTime = Label(line, "DateTime", "", Size(420, 100), kCaption);
    debug.OverwritenHours = NumberField(line, "OverwritenHours", "hours");
    auto& hours = Button(line, "overwriteHoursButton", "Set", Size(140, 120), Tone::Sky);
    // This button is wired here because TimeDebug is given no ref to it; the section's three
    // buttons are handed over as refs instead.
    hours.onClick.Add(debug, [&debug] { debug.OverwriteHours(); });
}

// The modal component goes on the holder, while the controller goes on the dialog's content, next
// to the widgets it refers to. The dialog must exist before the close button and title can be
// passed to the modal.
void BuildCheatsPopup(engine::Object& holder) {
    Place(holder, Fill());
    auto& popup = holder.Add<Velomark::CentrilizedManager::ModalWithClosePopup>();
    const DialogParts dialog =
        Dialog(holder, "dialog", "QA tools", {.width = 1000, .hasCloseButton = true, .character = ""});
    // The dialog is shown as soon as it is built. Its row of buttons is switched off, because this
    // popup is left through the close button.
    dialog.root.SetActive(true);
    dialog.buttons.SetActive(false);
    popup._closeButton = dialog.closeButton;
    popup._title = dialog.title;

    auto& controller = dialog.content.Add<CheatsController>();
    auto& menuRow = Row(dialog.content, "menuRow", Size(kWidth, 110), 24);
    Label(menuRow, "label", "QA button in the menu", Size(560, 90), kBody.Aligned(TextAlign::Left));
    controller.ShowOnMenu = Toggle(menuRow, "ShowOnMenu");
    // Created without options; the section names are set on the section components and not listed
    // here.
    controller.sectionsDropdown = Dropdown(dialog.content, "sectionsDropdown", {}, Size(kWidth, 122));
    controller.resultText = Label(dialog.content, "resultText", "Cheat Result: ", Size(kWidth, 70), kCaption);
    // All five sections share this one box of fixed size, so each must fit 860 by 1020 by itself.
    auto& sections = Box(dialog.content, "sections", Size(kWidth, kSectionHeight));
    AddMethodsSection(sections);
    AddTimeSection(sections);
    AddReplaySection(sections);
    AddVariablesSection(sections, kSectionHeight);
    AddSnapshotSection(sections, kSectionHeight);
}

}  // namespace

// The registered path is the key for loading the popup by name, so both sides must spell it alike.
// Registering only stores the builder; the widgets are made when the template is used.
void RegisterCheatsPopup() { engine::Templates().Register("Popups/CheatsPopup", {"CheatsPopup", BuildCheatsPopup}); }

}  // namespace scenes
