#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/popup/CheatsController.h"

namespace Velomark::VeloFramework {

/// One parameter's input: a switch for a truth value, a text field for the rest.
class ParameterUIElement : public engine::Component {
public:
    engine::Ref<ui::Text> title;
    engine::Ref<ui::InputField> noBoolParameter;
    engine::Ref<ui::Toggle> boolParameter;

    /// `type` is the short type name.
    void Initialize(const std::string& type, const std::string& name);
    void ResetValues();
    /// Nothing when the text does not read as the parameter's type.
    std::optional<::VeloFramework::Cheats::CheatValue> GetObjectValue() const;
    std::string GetStringValue() const;

private:
    std::string type;
    bool isBool = false;
};

/// A row of the method list: its name and description, and, unfolded, its parameters and the button that runs it.
class MethodUIElement : public engine::Component {
public:
    static inline engine::Resettable<engine::Ref<MethodUIElement>> LastPressed;

    engine::Ref<ui::Text> title, description;
    engine::Template parameterTemplate;
    engine::Ref<ui::Button> Apply, rowButton;
    engine::Ref<engine::Object> ExtraPanel, MethodsContainer;
    std::optional<::VeloFramework::Cheats::CheatMethodInfo> cheat;
    std::vector<engine::Ref<ParameterUIElement>> Parameters;

    void Initialize(const ::VeloFramework::Cheats::CheatMethodInfo& method);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnCancel();
    /// Runs the method with the inputs' values; runs nothing while one of them does not read.
    void OnSave();
    /// Stores the snapshot index, for a row that pins a snapshot.
    void OnImportantChanged(bool value);

private:
    void Awake() override;
};

/// The QA popup's list of cheat classes, and of one class's methods, with a filter over both names.
class GodModeMethodsCheatsUISection : public ::VeloFramework::Cheats::CheatsUISection {
public:
    engine::Template classRowTemplate, methodRowTemplate;
    engine::Ref<engine::Object> methodsContent;
    engine::Ref<ui::InputField> filterText;
    engine::Ref<ui::Button> filterClear, returnFromClass;
    std::vector<::VeloFramework::Cheats::CheatMethodInfo> methods;
    std::vector<std::string> Class;
    int OnClass = -1;

    void OnChangeFilter(const std::string& value);
    void OnClearFilter();
    void AddAllClasses();
    void OnOpenClass(int index);
    void OnCancelButtonClick() { AddAllClasses(); }
    void OnReturnButtonClick();

private:
    void Awake() override;
    void OnEnable() override;
    void ClearRows();
    void AddMethodRow(const ::VeloFramework::Cheats::CheatMethodInfo& method);
    void SetReturnLabel(const std::string& label, bool interactable);
};

}  // namespace Velomark::VeloFramework
