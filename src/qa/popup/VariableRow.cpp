// A row of the variable editor, and the list of staged edits that its changes write to.

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ports/Device.h"
#include "engine/ports/NativeUi.h"
#include "engine/scene/Application.h"
#include "qa/popup/VariablesSection.h"

namespace Velomark::VeloFramework {
namespace {

// The list is a static of the section, so the rows share it and it survives their destruction.
StagedVariables& Staged() { return *GodModeVarsCheatsUISection::staged; }

// Reads a text that is a whole number from its first to its last character. "007" gives 7; an
// empty text, " 5", "+5", "12a" and a number too large for int give nothing.
std::optional<int> IntegerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12a" is caught
    // only by comparing the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A number or a text as the store reads it and writes it back; an unreadable one as it stands.
std::string Normalised(const std::string& text, TypeData type) {
    if (type == TypeData::String) return text;
    const auto value = PersistentTypeData::ReadPlain(text, type);
    return value ? PersistentTypeData::PlainText(*value) : text;
}

}  // namespace

// The result is an index into both variablesToSaveID and variablesToSaveValue. It holds only until
// the next Unstage or Clear, which shift or empty the lists.
int StagedVariables::IndexOf(engine::Guid id) const {
    const auto found = std::ranges::find(variablesToSaveID, id);
    return found == variablesToSaveID.end() ? -1 : int(found - variablesToSaveID.begin());
}

int StagedVariables::CollectionIndexOf(std::string_view collection) const {
    const auto found = std::ranges::find(collectionID, collection);
    return found == collectionID.end() ? -1 : int(found - collectionID.begin());
}

// Puts the text in the parallel lists and the GUID under its collection. Staging A and B of "Shop"
// gives two IDs, two texts, one collection name and one group {A, B}. A variable has to come with
// the same collection each time, since its group is not looked at again once it is staged.
void StagedVariables::Stage(engine::Guid id, const std::string& collection, const std::string& text) {
    // The name and its empty group are added together, because one index serves both lists.
    if (CollectionIndexOf(collection) < 0) {
        collectionID.push_back(collection);
        collectionVarsToSave.emplace_back();
    }
    // A further edit of a staged variable, such as the next typed character, only replaces its
    // text. The set of staged variables stays the same, so onChanged is not raised.
    if (const int index = IndexOf(id); index >= 0) {
        variablesToSaveValue[size_t(index)] = text;
        return;
    }
    variablesToSaveID.push_back(id);
    variablesToSaveValue.push_back(text);
    collectionVarsToSave[size_t(CollectionIndexOf(collection))].push_back(id);
    onChanged.Invoke();
}

// Reverses Stage for one variable. With A and B staged in "Shop", dropping A leaves the group {B};
// dropping B as well removes "Shop" itself, so that CollectionIndexOf finds just the collections
// that still have edits.
void StagedVariables::Unstage(engine::Guid id) {
    const int index = IndexOf(id);
    if (index < 0) return;
    // ID and text leave at the same index, or the later texts would belong to the wrong variables.
    variablesToSaveID.erase(variablesToSaveID.begin() + index);
    variablesToSaveValue.erase(variablesToSaveValue.begin() + index);
    for (size_t c = 0; c < collectionVarsToSave.size(); ++c) {
        // Passes over groups that did not hold the GUID and a group that still has others. Only a
        // group emptied by this call is removed.
        if (std::erase(collectionVarsToSave[c], id) == 0 || !collectionVarsToSave[c].empty()) continue;
        collectionVarsToSave.erase(collectionVarsToSave.begin() + long(c));
        collectionID.erase(collectionID.begin() + long(c));
        // The erase has shifted the later groups down, and the GUID sits in one group only, so the
        // search ends here.
        break;
    }
    onChanged.Invoke();
}

void StagedVariables::Clear() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    onChanged.Invoke();
}

// Hooks the buttons only. The value inputs and the tick are hooked by BindChanges, once Initialize
// has filled them.
void VariableUIElement::Awake() {
    rowButton->onClick.Add(this, [this] { OnClickOption(); });
    dateButton->onClick.Add(this, [this] { onClickDate(); });
    timeButton->onClick.Add(this, [this] { onClickTime(); });
    copyValue->onClick.Add(this, [this] { OnClickCopyNoBooleanValue(); });
    pasteValue->onClick.Add(this, [this] { OnClickPasteNoBooleanValue(); });
    copyDefault->onClick.Add(this, [this] { OnClickCopyNoBooleanDefault(); });
    copyDate->onClick.Add(this, [this] { OnClickCopyDateValue(); });
    pasteDate->onClick.Add(this, [this] { OnClickPasteDateValue(); });
}

void VariableUIElement::OnEnable() { Panel->SetActive(false); }

// Fills a new row from its definition. The stored value is kept in originalValue, for the heading
// and for unticking, while the input shows the staged text if there is one: stored "5" and staged
// "8" give a heading with (5), an input with 8 and a set tick.
void VariableUIElement::Initialize(const VariableBase& variable, bool collectionName,
                                   const std::optional<std::string>& newValue) {
    varType = variable.IdType();
    originalValue = variable.Value().value_or("");
    defaultValue = variable.DefaultValue().value_or("");
    idVariable = variable.IdVariable();
    collection = variable.NameCollection();
    std::string heading = collectionName ? variable.FullPath() : variable.NameVariable();
    // A date is left out of the heading.
    if (varType != TypeData::DateTime) heading += " (" + originalValue + ")";
    title->SetText(heading);
    description->SetText(variable.Description());
    selected->SetOnWithoutNotify(newValue.has_value());
    // The tick can be used only while it is set: an edit sets it, and the tester can only take it
    // away.
    selected->interactable = newValue.has_value();
    NoBool->SetActive(varType != TypeData::Bool && varType != TypeData::DateTime);
    Bool->SetActive(varType == TypeData::Bool);
    Date->SetActive(varType == TypeData::DateTime);
    NoBoolValue->contentType = varType == TypeData::Int      ? ui::ContentType::IntegerNumber
                               : varType == TypeData::String ? ui::ContentType::Standard
                                                             : ui::ContentType::DecimalNumber;
    const bool isText = varType != TypeData::Bool && varType != TypeData::DateTime;
    for (auto* button : {&copyValue, &pasteValue, &copyDefault}) (*button)->GetObject().SetActive(isText);
    for (auto* button : {&copyDate, &pasteDate}) (*button)->GetObject().SetActive(varType == TypeData::DateTime);
    ShowValue(newValue.value_or(originalValue));
    // Hooked last, so that filling the row cannot stage anything.
    BindChanges();
}

// Writes value and default into the inputs for the row's kind. The inputs are set without
// notifying, since a notification would reach markAsChanged and stage a value that nobody edited.
// An unreadable boolean shows as false, an unreadable date as the lowest DateTime.
void VariableUIElement::ShowValue(const std::string& text) {
    switch (varType) {
        case TypeData::Bool:
            BoolValue->SetOnWithoutNotify(engine::ParseBool(text).value_or(false));
            BoolDefValue->SetOnWithoutNotify(engine::ParseBool(defaultValue).value_or(false));
            break;
        case TypeData::DateTime:
            ShowDate(engine::DateTime::Parse(text).value_or(engine::DateTime::Min()));
            DateDefValue->SetText("default: " + defaultValue);
            break;
        default:
            NoBoolValue->SetTextWithoutNotify(Normalised(text, varType));
            NoBoolDefValue->SetText("default: " + Normalised(defaultValue, varType));
    }
}

// Spreads a date over two labels and two inputs: 1 May 2024, 14:03:09.250 becomes "2024-5-1",
// "14:3", "9" and "250". DateValueText puts the same four parts together again.
void VariableUIElement::ShowDate(const engine::DateTime& date) {
    // The year keeps four digits, so that the store reads the staged text back.
    dateText->SetText(fmt::format("{:04}-{}-{}", date.Year(), date.Month(), date.Day()));
    timeText->SetText(fmt::format("{}:{}", date.Hour(), date.Minute()));
    seconds->SetTextWithoutNotify(std::to_string(date.Second()));
    milliseconds->SetTextWithoutNotify(std::to_string(date.Millisecond()));
}

// Each input stages the whole value of the variable. For a date, a change of the seconds or
// milliseconds therefore sends the full text from DateValueText, not the part that changed.
void VariableUIElement::BindChanges() {
    BoolValue->onValueChanged.Add(this, [this](bool on) { markAsChanged(engine::BoolText(on)); });
    NoBoolValue->onValueChanged.Add(this, [this](const std::string& text) { markAsChanged(text); });
    seconds->onValueChanged.Add(this, [this](const std::string&) { markAsChanged(DateValueText()); });
    milliseconds->onValueChanged.Add(this, [this](const std::string&) { markAsChanged(DateValueText()); });
    selected->onValueChanged.Add(this, [this](bool ticked) { onSelectedToSave(ticked); });
}

void VariableUIElement::AssignValue(const std::string& value, const std::string& defaultText) {
    // Set before ShowValue, which reads the default from the field.
    defaultValue = defaultText;
    ShowValue(value);
}

void VariableUIElement::markAsChanged(const std::string& text) {
    // Setting the tick runs onSelectedToSave(true), which makes it usable, so the edit can be
    // taken back. The text is staged on every call, even when the tick was already set.
    selected->SetOn(true);
    Staged().Stage(idVariable, collection, text);
}

void VariableUIElement::onSelectedToSave(bool ticked) {
    selected->interactable = ticked;
    if (ticked) return;
    // Unticked: the edit is dropped and the row shows the stored value again, without staging it anew.
    Staged().Unstage(idVariable);
    AssignValue(originalValue, defaultValue);
}

// The milliseconds are padded because digits after the point are a fraction: 7 has to become
// ".007", as ".7" would mean 700. A text that is no number from 0 to 999 is added as typed.
std::string VariableUIElement::DateValueText() const {
    const std::string millis = milliseconds->GetText();
    const std::optional<int> number = IntegerOf(millis);
    return fmt::format("{} {}:{}.{}", dateText->GetText(), timeText->GetText(), seconds->GetText(),
                       number && *number >= 0 && *number < 1000 ? fmt::format("{:03}", *number) : millis);
}

void VariableUIElement::onClickDate() {
    const std::string text = dateText->GetText();
    // These stay in place for the parts that sscanf cannot read, so the picker still opens on a
    // date.
    int year = 1, month = 1, day = 1;
    std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day);
    engine::NativeUi* native = engine::App().FindPort<engine::NativeUi>();
    if (!native) return engine::log::Warning("No date picker on this device: paste a date instead");
    // The answer comes through the callback. It changes the date label only; time, seconds and
    // milliseconds stay, and the joined text is staged.
    native->PickDate(year, month, day, {this, [this](int y, int m, int d) {
                                            dateText->SetText(fmt::format("{:04}-{}-{}", y, m, d));
                                            markAsChanged(DateValueText());
                                        }});
}

void VariableUIElement::onClickTime() {
    const std::string text = timeText->GetText();
    // Midnight is the fallback for an unreadable label. The picker sets hour and minute, while the
    // seconds and milliseconds keep what their inputs hold.
    int hour = 0, minute = 0;
    std::sscanf(text.c_str(), "%d:%d", &hour, &minute);
    engine::NativeUi* native = engine::App().FindPort<engine::NativeUi>();
    if (!native) return engine::log::Warning("No time picker on this device: paste a date instead");
    native->PickTime(hour, minute, {this, [this](int h, int m) {
                                        timeText->SetText(fmt::format("{}:{}", h, m));
                                        markAsChanged(DateValueText());
                                    }});
}

void VariableUIElement::OnClickCopyNoBooleanValue() { engine::ThisDevice().SetClipboard(NoBoolValue->GetText()); }
// Uses SetText, not SetTextWithoutNotify, so that the change handler runs and stages the pasted
// text; nothing else here does.
void VariableUIElement::OnClickPasteNoBooleanValue() { NoBoolValue->SetText(engine::ThisDevice().Clipboard()); }
void VariableUIElement::OnClickCopyNoBooleanDefault() {
    // Copies the default as the row shows it, but without the "default: " in front.
    engine::ThisDevice().SetClipboard(Normalised(defaultValue, varType));
}
void VariableUIElement::OnClickCopyDateValue() { engine::ThisDevice().SetClipboard(DateValueText()); }

void VariableUIElement::OnClickPasteDateValue() {
    const auto date = engine::DateTime::Parse(engine::ThisDevice().Clipboard());
    // A clipboard without a readable date leaves both the row and the staged text alone.
    if (!date) return;
    ShowDate(*date);
    // ShowDate raises no change, so the pasted date is staged here, once, in the form that
    // DateValueText gives it.
    markAsChanged(DateValueText());
}

void VariableUIElement::OnClickOption() {
    if (*LastPressed != this)
        OpenOption();
    else
        CloseOption();
}

// Keeps at most one panel open: the row in LastPressed closes its own before this one takes its
// place. ClearRows empties LastPressed when it destroys the rows, so no destroyed row is reached
// here.
void VariableUIElement::OpenOption() {
    if (*LastPressed) (*LastPressed)->Panel->SetActive(false);
    Panel->SetActive(true);
    *LastPressed = this;
}

void VariableUIElement::CloseOption() {
    *LastPressed = nullptr;
    Panel->SetActive(false);
}

}  // namespace Velomark::VeloFramework
