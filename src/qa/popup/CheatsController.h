#pragma once

#include <string>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VeloFramework::Cheats {

/// The base of a section of the QA popup. Its results go to the popup's result line.
class CheatsUISection : public engine::Component {
public:
    /// Its label in the popup's list of sections.
    std::string name;
    engine::Callback<const std::string&> onResultChanged;

    virtual void Enable() { GetObject().SetActive(true); }
    virtual void Disable() { GetObject().SetActive(false); }
    void NotifyResult(const std::string& result) { onResultChanged(result); }
};

/// The body of the QA popup: a list that switches between its sections, the result line, and the switch that puts
/// the QA button into the menu on this device.
class CheatsController : public engine::Component {
public:
    using OnShowCheatsPopupEvent = engine::Event<>;
    using OnCloseCheatsPopupEvent = engine::Event<>;

    static inline engine::Resettable<OnShowCheatsPopupEvent> OnShow;
    static inline engine::Resettable<OnCloseCheatsPopupEvent> OnClose;

    engine::Ref<ui::Dropdown> sectionsDropdown;
    engine::Ref<ui::Text> resultText;
    engine::Ref<ui::Toggle> ShowOnMenu;
    std::vector<engine::Ref<CheatsUISection>> sections;
    engine::Ref<CheatsUISection> lastOpenedSection;

    void OnSectionDropdownChanged(int sectionIndex);
    void OnSectionResultChanged(const std::string& result);
    void OnMenuToggleChanged(bool selection);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VeloFramework::Cheats
