#pragma once

#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/variables/PersistentTypeData.h"
#include "framework/variables/VariableBase.h"
#include "qa/popup/CheatsController.h"

namespace Velomark::VeloFramework {

/// The edits of the variable editor that wait for Save. They outlive the popup, and go only through Save, Cancel
/// or unticking a row.
struct StagedVariables {
    /// Parallel lists: the same index names one variable and its new text.
    std::vector<engine::Guid> variablesToSaveID;
    std::vector<std::string> variablesToSaveValue;
    /// The collections with staged variables, in first-staged order, and the GUIDs of each.
    std::vector<std::string> collectionID;
    std::vector<std::vector<engine::Guid>> collectionVarsToSave;
    engine::Event<> onChanged;

    /// -1 when the variable is not staged.
    int IndexOf(engine::Guid id) const;
    int CollectionIndexOf(std::string_view collection) const;
    void Stage(engine::Guid id, const std::string& collection, const std::string& text);
    void Unstage(engine::Guid id);
    void Clear();
};

/// One variable of the editor: its title, the input for its kind and its default, and the tick that stages it.
class VariableUIElement : public engine::Component {
public:
    static inline engine::Resettable<engine::Ref<VariableUIElement>> LastPressed;

    engine::Ref<ui::Text> title, description;
    engine::Ref<engine::Object> NoBool, Bool, Date, Panel;
    engine::Ref<ui::InputField> NoBoolValue, seconds, milliseconds;
    engine::Ref<ui::Text> NoBoolDefValue, DateDefValue, dateText, timeText;
    engine::Ref<ui::Toggle> BoolValue, BoolDefValue, selected;
    engine::Ref<ui::Button> rowButton, dateButton, timeButton;
    engine::Ref<ui::Button> copyValue, pasteValue, copyDefault, copyDate, pasteDate;

    TypeData varType = TypeData::String;
    std::string originalValue, defaultValue, collection;
    engine::Guid idVariable;

    /// `newValue` is the staged text, or empty for a variable that is not staged.
    void Initialize(const VariableBase& variable, bool collectionName, const std::optional<std::string>& newValue);
    void AssignValue(const std::string& value, const std::string& defaultText);
    void markAsChanged(const std::string& text);
    void onSelectedToSave(bool ticked);
    void onClickDate();
    void onClickTime();
    /// "2024-5-1 14:3:9.250": the date, the time and the milliseconds in three digits.
    std::string DateValueText() const;
    void OnClickCopyNoBooleanValue();
    void OnClickPasteNoBooleanValue();
    void OnClickCopyNoBooleanDefault();
    void OnClickCopyDateValue();
    void OnClickPasteDateValue();
    void OnClickOption();
    void OpenOption();
    void CloseOption();

private:
    void Awake() override;
    void OnEnable() override;
    void ShowValue(const std::string& text);
    void ShowDate(const engine::DateTime& date);
    void BindChanges();
};

/// The QA popup's editor of the framework's persistent variables, by collection or by a search over their names.
class GodModeVarsCheatsUISection : public ::VeloFramework::Cheats::CheatsUISection {
public:
    static constexpr size_t kMostResults = 15;
    static inline engine::Resettable<StagedVariables> staged;

    engine::Ref<engine::Object> variablesContent, FootButtons;
    engine::Template collectionRowTemplate, variableRowTemplate;
    engine::Ref<ui::InputField> filterText;
    engine::Ref<ui::Button> filterClear, save, cancel, returnFromCollection;
    int OnCollection = -1;
    /// The names of the collections, in the order of the definitions.
    std::vector<std::string> Collections;

    void OnChangeFilter(const std::string& value);
    void OnClearFilter();
    void AddAllCollections();
    void OnOpenCollection(int index);
    void OnReturnButtonClick();
    void OnSaveButtonClick();
    void OnCancelButtonClick();
    void ClearVariablesInView();
    void OnCollectionChanged();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClearRows();
    void AddVariableRow(const VariableBase& variable, bool collectionName);
    void SetReturnLabel(const std::string& label, bool interactable);
    void ShowFootFor(std::optional<std::string_view> collection);
};

}  // namespace Velomark::VeloFramework
