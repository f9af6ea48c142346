/*
 * Builds the menu's frame on a canvas of its own and stores the controls in the GameManager, which
 * thereby gets hold of the labels and buttons. The top bar takes its counters from the shared
 * builders and adds a countdown tag; the two doors at the bottom share one builder.
 */
#include "scenes/hub/MenuBar.h"

#include "scenes/hub/Counters.h"
#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/ButtonClickState.h"

namespace scenes {
namespace {

using namespace theme;

/// While a finger holds the button, what it carries sinks a little towards its lip.
void SinkWhileHeld(ui::Button& button, std::string_view carried) {
    constexpr Vec2 kDepth{0, -6};
    // Find's result is dereferenced, so `carried` has to name an object that the button already
    // contains: "icon" for the settings, "face" for a door.
    ui::RectTransform& content = ui::RectOf(*button.GetObject().Find(carried));
    auto& press = button.GetObject().Add<ButtonClickState>();
    press.iconTransform = content;
    // The rest position is read once, here, so the content must already be laid out. Content
    // resting at y = 10 would sink to 4.
    press.releasedPosition = content.AnchoredPosition();
    press.pressedPosition = press.releasedPosition + kDepth;
}

/// A tag that hangs from the energy counter.
void AddCountdown(GameManager& hub, Node energyCounter) {
    auto& tag = Picture(energyCounter, "countDownObject", "ui/pill", Bottom({8, -26}, {236, 64}), kSky);
    Picture(tag, "icon", "icons/timer", Left({36, 4}, {44, 44}));
    // The left inset of 60 keeps the text clear of the timer icon, and without wrapping the time
    // stays on one line.
    hub.countdownTMP = Label(tag, "countdownTMP", "", Fill({60, 2, 18, 10}), kCaption).SetWrap(false);
    hub.countDownObject = tag.GetObject();
}

void AddTopBar(GameManager& hub, Node safe) {
    const CounterParts gold = AddGoldCounter(safe);
    hub.currencyButton = gold.button;
    hub.goldTMP = gold.amount;

    const EnergyCounterParts energy = AddEnergyCounter(safe);
    hub.energyButton = energy.counter.button;
    hub.energyTMP = energy.counter.amount;
    hub.infiniteEnergyImage = energy.infinity;
    AddCountdown(hub, energy.counter.root);

    hub.settingButton = AddTopBarButton(safe, "settingButton", "icons/settings");
    SinkWhileHeld(*hub.settingButton, "icon");
}

ui::Button& AddDoor(Node safe, std::string name, std::string_view icon, const Words& words, float x) {
    ui::Button& door = Button(safe, std::move(name), icon, words, Bottom({x, 86}, {470, 156}), Tone::Cream);
    SinkWhileHeld(door, "face");
    return door;
}

}  // namespace

void AddMenuBar(const HubParts& parts) {
    const ScreenParts bar = Screen(parts.main, "menuBar", sorting::kMenuBar);
    AddTopBar(parts.hub, bar.safe);
    // The doors' middles lie 520 units apart and each is 470 wide, which leaves a gap of 50
    // between them.
    parts.hub.townButton = AddDoor(bar.safe, "townButton", "icons/town", Text("hub.town"), -260);
    parts.hub.cashShopButton = AddDoor(bar.safe, "cashShopButton", "icons/shop", Text("hub.shop"), 260);
}

}  // namespace scenes
