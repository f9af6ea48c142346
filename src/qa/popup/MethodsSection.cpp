/*
 * Lists cheat methods by class, collects a value for each parameter and hands them to
 * CheatMethodInvoker. The section fetches the methods in Awake and shows class rows, the methods
 * of one class or the filter's matches, rebuilding the rows for each view. A method row must be
 * initialized before OnSave, which reads the stored method. The shared LastPressed names the
 * unfolded row, so opening one folds the other, and clearing the rows resets it.
 */
#include "qa/popup/MethodsSection.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "qa/cheats/CheatsManager.h"

namespace Velomark::VeloFramework {

using ::VeloFramework::Cheats::CheatMethodInfo;
using ::VeloFramework::Cheats::CheatMethodInvoker;
using ::VeloFramework::Cheats::CheatValue;

// "Boolean" shows the toggle, everything else the text field. A type outside the listed names gets
// the date pattern as its hint. The type is kept because ResetValues and GetObjectValue choose by
// it later.
void ParameterUIElement::Initialize(const std::string& parameterType, const std::string& name) {
    type = parameterType;
    title->SetText(name);
    noBoolParameter->GetObject().SetActive(true);
    isBool = type == "Boolean";
    boolParameter->GetObject().SetActive(isBool);
    noBoolParameter->GetObject().SetActive(!isBool);
    if (type == "Int32") noBoolParameter->contentType = ui::ContentType::IntegerNumber;
    if (type == "Single" || type == "Double") noBoolParameter->contentType = ui::ContentType::DecimalNumber;
    const char* placeholder = type == "Int32"    ? "int"
                              : type == "Single" ? "float"
                              : type == "Double" ? "double"
                              : type == "String" ? "string"
                                                 : "yyyy-MM-dd HH:mm";
    if (noBoolParameter->placeholder) noBoolParameter->placeholder->SetText(placeholder);
    ResetValues();
}

// An untouched number field holds "0", which reads as a number; other text fields start empty.
void ParameterUIElement::ResetValues() {
    boolParameter->SetOnWithoutNotify(false);
    const bool isNumber = type == "Int32" || type == "Single" || type == "Double";
    noBoolParameter->SetTextWithoutNotify(isNumber ? "0" : "");
}

// The parser wants the full type name, so "Int32" goes in as "System.Int32". Its monostate result
// becomes nullopt, the sign for OnSave to stop.
std::optional<CheatValue> ParameterUIElement::GetObjectValue() const {
    const CheatValue value =
        isBool ? CheatValue{boolParameter->IsOn()}
               : ::VeloFramework::Cheats::ParseCheatValue("System." + type, noBoolParameter->GetText());
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return value;
}

std::string ParameterUIElement::GetStringValue() const {
    return isBool ? engine::BoolText(boolParameter->IsOn()) : noBoolParameter->GetText();
}

void MethodUIElement::Awake() {
    rowButton->onClick.Add(this, [this] { OnClickOption(); });
    Apply->onClick.Add(this, [this] { OnSave(); });
    ExtraPanel->SetActive(false);
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
    cheat = method;
    title->SetText(method.methodName);
    description->SetText(method.methodDescription);
    for (const CheatMethodInfo::ParameterInfo& parameter : method.parameters) {
        auto& row = engine::Instantiate(parameterTemplate, MethodsContainer.Get());
        row.name = parameter.name;
        // The count already includes the new row, so it lands just ahead of the child that was
        // last before: with 4 children it gets index 2. Later parameters thus follow earlier ones.
        row.SetSiblingIndex(int(MethodsContainer->Children().size()) - 2);
        auto* element = row.Get<ParameterUIElement>();
        element->Initialize(parameter.type, parameter.name);
        Parameters.emplace_back(element);
    }
}

void MethodUIElement::OnClickOption() {
    if (*LastPressed != this)
        OpenOption();
    else
        CloseOption();
}

void MethodUIElement::OpenOption() {
    // LastPressed still names the row that was open, so that panel is folded before the reference
    // moves here.
    if (*LastPressed) (*LastPressed)->ExtraPanel->SetActive(false);
    ExtraPanel->SetActive(true);
    *LastPressed = this;
    // Each opening starts from the default values.
    OnCancel();
}

void MethodUIElement::CloseOption() {
    *LastPressed = nullptr;
    ExtraPanel->SetActive(false);
}

void MethodUIElement::OnCancel() {
    for (const auto& parameter : Parameters) parameter->ResetValues();
}

// Values follow the order of the method's parameter list. An unreadable input leaves the typed
// texts in place; after a run they return to their defaults and the panel stays open.
void MethodUIElement::OnSave() {
    std::vector<CheatValue> values;
    for (const auto& parameter : Parameters) {
        const std::optional<CheatValue> value = parameter->GetObjectValue();
        if (!value) return;
        values.push_back(*value);
    }
    CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(*cheat, values));
    OnCancel();
}

void MethodUIElement::OnImportantChanged(bool /*value*/) { ::VeloFramework::Cheats::CheatsManager::SaveDB(); }

void GodModeMethodsCheatsUISection::Awake() {
    filterText->onValueChanged.Add(this, [this](const std::string& text) { OnChangeFilter(text); });
    filterClear->onClick.Add(this, [this] { OnClearFilter(); });
    returnFromClass->onClick.Add(this, [this] { OnReturnButtonClick(); });
    methods = CheatMethodInvoker::GetAllCheatMethods();
    // Keeps each class name once, in order of first appearance: methods of A, B and A give A, B.
    for (const CheatMethodInfo& method : methods)
        if (std::ranges::find(Class, method.className) == Class.end()) Class.push_back(method.className);
    filterClear->GetObject().SetActive(false);
}

void GodModeMethodsCheatsUISection::OnEnable() {
    SetReturnLabel("< Return", false);
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::SetReturnLabel(const std::string& label, bool interactable) {
    returnFromClass->interactable = interactable;
    returnFromClass->GetObject().GetInChildren<ui::Text>()->SetText(label);
}

// The unfolded row goes with the others, so LastPressed must not go on naming it.
void GodModeMethodsCheatsUISection::ClearRows() {
    for (const auto& row : methodsContent->Children()) row->Destroy();
    *MethodUIElement::LastPressed = nullptr;
}

void GodModeMethodsCheatsUISection::AddAllClasses() {
    ClearRows();
    for (size_t i = 0; i < Class.size(); ++i) {
        auto& row = engine::Instantiate(classRowTemplate, methodsContent.Get());
        row.name = "class" + std::to_string(i);
        row.GetInChildren<ui::Text>()->SetText(Class[i]);
        // The handler holds a position in Class, so that list must keep its order while these rows
        // exist.
        row.Get<ui::Button>()->onClick.Add(this, [this, i] { OnOpenClass(int(i)); });
    }
}

void GodModeMethodsCheatsUISection::AddMethodRow(const CheatMethodInfo& method) {
    auto& row = engine::Instantiate(methodRowTemplate, methodsContent.Get());
    row.name = method.methodName;
    row.Get<MethodUIElement>()->Initialize(method);
}

void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
    if (index < 0 || index >= int(Class.size())) return;
    // Lets OnChangeFilter reopen this class once the filter is emptied.
    OnClass = index;
    SetReturnLabel("< Return from \"" + Class[size_t(index)] + "\"", true);
    ClearRows();
    for (const CheatMethodInfo& method : methods)
        if (method.className == Class[size_t(index)]) AddMethodRow(method);
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
    // Must be -1 before the filter is cleared, because an empty filter makes OnChangeFilter reopen
    // the class that OnClass names.
    OnClass = -1;
    SetReturnLabel("< Return", false);
    AddAllClasses();
    OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
    filterText->SetText("");
    filterClear->GetObject().SetActive(false);
}

void GodModeMethodsCheatsUISection::OnChangeFilter(const std::string& value) {
    if (value.empty()) {
        filterClear->GetObject().SetActive(false);
        if (OnClass == -1)
            AddAllClasses();
        else
            OnOpenClass(OnClass);
        return;
    }
    filterClear->GetObject().SetActive(true);
    ClearRows();
    const std::string wanted = engine::ToLower(value);
    // Searches the methods of all classes, even with one class open, and ignores case: "GOD" finds
    // "SetGodMode". Text found in a class name lists all its methods.
    for (const CheatMethodInfo& method : methods)
        if (engine::Contains(engine::ToLower(method.className), wanted) ||
            engine::Contains(engine::ToLower(method.methodName), wanted))
            AddMethodRow(method);
}

}  // namespace Velomark::VeloFramework
