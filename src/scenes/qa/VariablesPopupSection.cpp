// The variable editor's part of the QA popup.

#include "engine/ui/ContentFitter.h"
#include "qa/popup/VariablesSection.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::VeloFramework::GodModeVarsCheatsUISection;
using Velomark::VeloFramework::VariableUIElement;

// As in the snapshot list, rows are 840 wide and the list and the bars around it are kWidth + 20 =
// 860.
constexpr float kWidth = 840, kLine = 126;

ui::Text& Caption(Node parent, std::string name, float width) {
    return Label(parent, std::move(name), "", Size(width, 90), kCaption.Aligned(TextAlign::Left));
}

// The whole header is the button that belongs to the row, and the toggle at its right edge is a
// separate control for selecting the variable.
void AddHeader(VariableUIElement& element, Node row) {
    auto& header = Card(row, "header", Size(kWidth, 150), kPaper);
    element.rowButton = MakeButton(header);
    element.title = Label(header, "title", "", TopBand(-45, 60, 24), kBody.Aligned(TextAlign::Left));
    element.description = Label(header, "description", "", BottomBand(45, 60, 24), kCaption.Aligned(TextAlign::Left));
    element.selected = Toggle(header, "selected", Right({-70, 0}));
}

// Every row is built with all three value panels, for text, bool and date, because the template
// does not know the variable's type. The element keeps a ref to each panel and can switch them by
// type; none is hidden here.
void AddTextPanel(VariableUIElement& element, Node row) {
    auto& panel = Row(row, "NoBool", Size(kWidth, kLine), 20);
    element.NoBool = panel.GetObject();
    element.NoBoolValue = InputField(panel, "value", "value", Size(480, 120));
    // The default is a plain caption, so it can be read and not edited.
    element.NoBoolDefValue = Caption(panel, "default", 320);
}

void AddTogglePanel(VariableUIElement& element, Node row) {
    auto& panel = Row(row, "Bool", Size(kWidth, kLine), 20);
    element.Bool = panel.GetObject();
    Caption(panel, "valueLabel", 140).SetText("Value");
    element.BoolValue = Toggle(panel, "value");
    Caption(panel, "defaultLabel", 180).SetText("Default");
    element.BoolDefValue = Toggle(panel, "default");
    // The default is shown with the same kind of widget as the value, so it must be locked;
    // otherwise a tap would flip the displayed default.
    element.BoolDefValue->interactable = false;
}

// Date and time of day are each a button whose label is the value, while seconds and milliseconds
// are typed as whole numbers. The four controls and three gaps of 12 take 260 + 180 + 150 + 180 +
// 36 = 806 of the 840.
void AddDatePanel(VariableUIElement& element, Node row) {
    auto& panel = Column(row, "Date", Size(kWidth, 2 * kLine + 70), 8);
    element.Date = panel.GetObject();
    auto& pickers = Row(panel, "pickers", Size(kWidth, kLine), 12);
    element.dateButton = Button(pickers, "dateButton", "", Size(260, 120), Tone::Sky);
    // Reads the ref that the line above has just set, so the button must be stored first.
    element.dateText = LabelOf(*element.dateButton);
    element.timeButton = Button(pickers, "timeButton", "", Size(180, 120), Tone::Sky);
    element.timeText = LabelOf(*element.timeButton);
    element.seconds = InputField(pickers, "seconds", "s", Size(150, 120));
    element.seconds->contentType = ui::ContentType::IntegerNumber;
    element.milliseconds = InputField(pickers, "milliseconds", "ms", Size(180, 120));
    element.milliseconds->contentType = ui::ContentType::IntegerNumber;
    element.DateDefValue = Caption(panel, "default", kWidth);
}

// Holds one set of buttons for plain values and one for dates. Copy, Paste and "Copy default" take
// 190 + 190 + 300 and two gaps of 12, which is 704; all five would need 1108, so the row of 840
// has room for one set at a time.
void AddOptions(VariableUIElement& element, Node row) {
    auto& panel = Row(row, "Panel", Size(kWidth, kLine), 12);
    element.Panel = panel.GetObject();
    element.copyValue = Button(panel, "copyValue", "Copy", Size(190, 116), Tone::Cream);
    element.pasteValue = Button(panel, "pasteValue", "Paste", Size(190, 116), Tone::Cream);
    element.copyDefault = Button(panel, "copyDefault", "Copy default", Size(300, 116), Tone::Cream);
    element.copyDate = Button(panel, "copyDate", "Copy", Size(190, 116), Tone::Cream);
    element.pasteDate = Button(panel, "pasteDate", "Paste", Size(190, 116), Tone::Cream);
}

// The helpers run in the order in which the parts stand in the row. Its height follows the panels
// that are in the layout, through the fitter.
engine::Template VariableRow() {
    return {"variable", [](engine::Object& row) {
                Place(row, Size(kWidth, 0));
                row.Add<ui::VerticalLayout>().SetSpacing(8);
                row.Add<ui::ContentFitter>().FitHeight();
                auto& element = row.Add<VariableUIElement>();
                AddHeader(element, row);
                AddTextPanel(element, row);
                AddTogglePanel(element, row);
                AddDatePanel(element, row);
                AddOptions(element, row);
            }};
}

/// A button with the collection's name, and a dot while it has staged edits.
engine::Template CollectionRow() {
    // No component holds these parts, so "label" and "staged" are the names by which code that
    // fills the row can find them. The dot is visible as built and has to be switched off for a
    // collection without edits.
    return {"collection", [](engine::Object& row) {
                Place(row, Size(kWidth, 130));
                auto& face = Card(row, "face", Fill(), kSky);
                Label(face, "label", "", Fill(ui::Insets::All(16)), kBody);
                Solid(row, "staged", kCoral, Right({-50, 0}, {36, 36}));
                MakeButton(row);
            }};
}

}  // namespace

// Collections and variables share one list, so the section gets one content object and two row
// templates, with a return button to lead back from a collection.
void AddVariablesSection(Node sections, float height) {
    auto& root = Box(sections, "variablesSection");
    auto& section = root.Add<GodModeVarsCheatsUISection>();
    section.name = "Variables";
    auto& column = Column(root, "column", Fill(), 16);
    auto& filter = Row(column, "filter", Size(kWidth + 20, 126), 16);
    section.filterText = InputField(filter, "filterText", "search by name", Size(580, 120));
    section.filterClear = Button(filter, "filterClear", "Clear", Size(240, 120), Tone::Cream);
    section.returnFromCollection =
        Button(column, "returnFromCollection", "< Return", Size(kWidth + 20, 110), Tone::Cream);
    // The 440 covers the rest of the column: filter 126, return button 110, foot 126 and three
    // gaps of 16 make 410, which leaves 30 spare. With a height of 1020 the list gets 580.
    auto& list = ScrollColumn(column, "variables", Size(kWidth + 20, height - 440), 12);
    section.variablesContent = list.content->GetObject();
    // Save and Cancel stand outside the scrolled list, so they stay in reach however long it is,
    // and their row can be switched as one object.
    auto& foot = Row(column, "FootButtons", Size(kWidth + 20, 126), 24);
    section.FootButtons = foot.GetObject();
    section.save = Button(foot, "saveVariables", "Save", Size(320, 120), Tone::Leaf);
    section.cancel = Button(foot, "cancelVariables", "Cancel", Size(320, 120), Tone::Coral);
    section.variableRowTemplate = VariableRow();
    section.collectionRowTemplate = CollectionRow();
}

}  // namespace scenes
