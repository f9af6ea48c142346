// The snapshot list's part of the QA popup.

#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutElement.h"
#include "qa/popup/SnapshotSection.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::VeloFramework::SnapshotCheatsUISection;
using Velomark::VeloFramework::SnapshotUIElement;

// Rows are 840 wide within a list of kWidth + 20 = 860, the full width that the popup gives its
// sections.
constexpr float kWidth = 840, kLine = 120;

// Starts without text. Fixed captions get theirs from SetText right away; the others are stored in
// a component, which can fill them later.
ui::Text& Caption(Node parent, std::string name, float width) {
    return Label(parent, std::move(name), "", Size(width, 60), kCaption.Aligned(TextAlign::Left));
}

ui::InputField& Number(Node parent, std::string name, const char* placeholder, float width) {
    auto& field = InputField(parent, std::move(name), placeholder, Size(width, 116));
    field.contentType = ui::ContentType::IntegerNumber;
    return field;
}

// The part of a row below its header. Name and description can be edited here, so each has an
// input field besides its caption: the name's caption is in the header, the description's in this
// panel. Edit, Save and Cancel are handed over unwired, as the element owns what they do.
void AddRowPanel(SnapshotUIElement& element, Node row) {
    auto& panel = Column(row, "Panel", Size(kWidth, 0), 8);
    panel.GetObject().Add<ui::ContentFitter>().FitHeight();
    element.Panel = panel.GetObject();
    auto& about = Row(panel, "about", Size(kWidth, 60), 16);
    element.auhor = Caption(about, "author", 400);
    element.os = Caption(about, "os", 400);
    element.description = Caption(panel, "description", kWidth);
    element.titleEditor = InputField(panel, "titleEditor", "name", Size(kWidth, 116));
    element.descriptionEditor = InputField(panel, "descriptionEditor", "description", Size(kWidth, 116));
    auto& buttons = Row(panel, "buttons", Size(kWidth, kLine), 16);
    element.Edit = Button(buttons, "Edit", "Edit", Size(240, 112), Tone::Cream);
    element.Save = Button(buttons, "Save", "Save", Size(240, 112), Tone::Leaf);
    element.Cancel = Button(buttons, "Cancel", "Cancel", Size(240, 112), Tone::Coral);
    Caption(buttons, "pinLabel", 110).SetText("Pin");
    element.important = Toggle(buttons, "important");
}

// One snapshot: a header of fixed height that acts as the button, then the details panel. The
// row's own height of 0 is replaced by the fitter, so it follows the panel when that changes size.
engine::Template SnapshotRow() {
    return {"snapshot", [](engine::Object& row) {
                Place(row, Size(kWidth, 0));
                row.Add<ui::VerticalLayout>().SetSpacing(6);
                row.Add<ui::ContentFitter>().FitHeight();
                auto& element = row.Add<SnapshotUIElement>();
                auto& header = Card(row, "header", Size(kWidth, 150), kPaper);
                element.rowButton = MakeButton(header);
                element.title = Label(header, "title", "", TopBand(-40, 56, 24), kBody.Aligned(TextAlign::Left));
                auto& line = Row(header, "line", BottomBand(42, 56, 24), 16);
                element.type = Caption(line, "type", 170);
                element.branch = Caption(line, "branch", 140);
                element.date = Caption(line, "date", 340);
                // The server id is written on this pill's own label, so hiding the pill hides the
                // id with it.
                auto& server = Pill(header, "InServer", "", Right({-250, 38}, {200, 52}), kMint);
                element.InServer = server.GetObject();
                element.idInServer = LabelOf(server);
                element.selected = Toggle(header, "selected", Right({-70, 0}));
                AddRowPanel(element, row);
            }};
}

// The top row stays in view; the row below it holds the settings for automatic snapshots and
// starts folded, with the "Settings" button as its handle.
void AddSettings(SnapshotCheatsUISection& section, Node column) {
    auto& top = Row(column, "top", Size(kWidth, kLine), 16);
    section.totalSnapshots = Caption(top, "totalSnapshots", 240);
    section.snapshotNow = Button(top, "snapshotNow", "Take one", Size(240, 112), Tone::Leaf);
    section.unfoldSettings = Button(top, "unfoldSettings", "icons/down", "Settings", Size(300, 112), Tone::Cream);
    auto& settings = Row(column, "autoSnapshots", Size(kWidth, kLine), 16);
    section.autoSnapshots = settings.GetObject();
    Caption(settings, "everyLabel", 250).SetText("Every (seconds)");
    section.autoSnapshotTime = Number(settings, "autoSnapshotTime", "0 = off", 160);
    auto& most = Row(settings, "maxSnapshotNumber", Size(380, kLine), 16);
    section.maxSnapshotNumber = most.GetObject();
    Caption(most, "mostLabel", 180).SetText("Keep at most");
    section.maxSnapshotsNumber = Number(most, "maxSnapshotsNumber", "100", 160);
}

void AddFilters(SnapshotCheatsUISection& section, Node column) {
    auto& filters = Row(column, "filtersSection", Size(kWidth, kLine), 16);
    section.filtersSection = filters.GetObject();
    section.filter = InputField(filters, "filter", "name contains", Size(380, 116));
    section.unfoldFilters = Button(filters, "unfoldFilters", "icons/down", "Origins", Size(250, 112), Tone::Cream);
    section.sort = Button(filters, "sort", "icons/down", "Age", Size(170, 112), Tone::Cream);
    // Six cells in three columns fill the grid exactly in height: two rows of 80 and a gap of 10
    // make 170. In width, 3 * 270 + 2 * 10 = 830 fits the 840. A seventh toggle would need a third
    // row and so 260.
    auto& checks = Grid(column, "checks", 3, {270, 80}, Size(kWidth, 170), 10);
    section.checks = checks.GetObject();
    // Pairs each caption with the address of the section's ref, so the loop can store the new
    // toggle in the right member. Some captions differ from the member names: "Local" is
    // demandToggle and "Imported" is backupToggle.
    const std::pair<const char*, engine::Ref<ui::Toggle>*> toggles[] = {
        {"Automatic", &section.timeToggle},  {"Event", &section.eventToggle},
        {"Local", &section.demandToggle},    {"Downloaded", &section.onlineToggle},
        {"Imported", &section.backupToggle}, {"Pinned only", &section.important}};
    // The last argument of the toggle compares addresses: it is true for the five origins and
    // false for "Pinned only". So the list starts with all origins let in and without the limit to
    // pinned snapshots.
    for (const auto& [label, toggle] : toggles) {
        auto& cell = Row(checks, label, {}, 8);
        *toggle = Toggle(cell, "toggle", {}, toggle != &section.important);
        Caption(cell, "label", 160).SetText(label);
    }
}

// Two rows with different scopes: the first needs no chosen snapshot, the second acts on chosen
// ones. Each is stored as an object, so it can be shown by itself. Captions and members differ
// here too: "Present" is reset and "Compare" is copyToClipboard.
void AddActions(SnapshotCheatsUISection& section, Node column) {
    auto& general = Row(column, "UploadButtons", Size(kWidth, kLine), 16);
    section.UploadButtons = general.GetObject();
    section.idToDownload = Number(general, "idToDownload", "server id", 240);
    section.download = Button(general, "download", "Download", Size(260, 112), Tone::Sky);
    section.reset = Button(general, "reset", "Present", Size(260, 112), Tone::Butter);
    auto& chosen = Row(column, "ElementButtons", Size(kWidth, kLine), 12);
    section.ElementButtons = chosen.GetObject();
    section.load = Button(chosen, "load", "Restore", Size(200, 112), Tone::Leaf);
    section.upload = Button(chosen, "upload", "Upload", Size(200, 112), Tone::Sky);
    section.deleteButton = Button(chosen, "delete", "Delete", Size(200, 112), Tone::Coral);
    section.copyToClipboard = Button(chosen, "copyToClipboard", "Compare", Size(200, 112), Tone::Cream);
}

// The card is a child of the section's root and not of the column, so it lies across the list
// without taking space in the layout. It is hidden only after its message and both buttons are
// wired.
void AddWarning(SnapshotCheatsUISection& section, Node root) {
    auto& card = Card(root, "Warning", Center({0, 0}, {760, 460}), kCream);
    auto& warning = card.GetObject().Add<VeloFramework::Cheats::WarningLogic>();
    warning.message = Label(card, "message", "", TopBand(-150, 260, 40), kBody);
    warning.yes = Button(card, "warningYes", "OK", Bottom({-170, 90}, {300, 120}), Tone::Butter);
    warning.no = Button(card, "warningNo", "", Bottom({170, 90}, {300, 120}), Tone::Cream);
    section.Warning = warning;
    card.GetObject().SetActive(false);
}

}  // namespace

// The order of the calls is the order on screen: settings, filters, list, actions. All refs are
// set before the folded panels are switched off at the end.
void AddSnapshotSection(Node sections, float height) {
    auto& root = Box(sections, "snapshotSection");
    auto& section = root.Add<SnapshotCheatsUISection>();
    section.name = "Snapshots";
    auto& column = Column(root, "column", Fill(), 10);
    column.ExpandChildren(false, true);
    AddSettings(section, column);
    AddFilters(section, column);
    // The list takes what the open panels leave.
    auto& list = ScrollColumn(column, "snapshots", Size(kWidth + 20, height - 2 * kLine - 20), 10);
    list.GetObject().Add<ui::LayoutElement>().SetMin({-1, 260}).SetFlexible({0, 1});
    section.snapshotsContent = list.content->GetObject();
    AddActions(section, column);
    section.rowTemplate = SnapshotRow();
    AddWarning(section, root);
    section.autoSnapshots->SetActive(false);
    // Lies inside the settings row but has its own switch, so opening that row does not by itself
    // bring the limit into view.
    section.maxSnapshotNumber->SetActive(false);
    section.filtersSection->SetActive(false);
    section.checks->SetActive(false);
}

}  // namespace scenes
