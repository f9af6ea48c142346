/*
 * Builds two scenes from the theme's widgets. The widget gallery makes its status bubble before
 * the controls, because each helper takes the bubble's typewriter and connects the events of its
 * controls to it through Report. The language gallery is a plain column of sentences and reacts to
 * nothing.
 */
#include "playtest/Galleries.h"

#include <fmt/format.h>

#include "engine/ui/Typewriter.h"
#include "scenes/theme/Theme.h"

namespace playtest {
namespace {

using namespace theme;

constexpr int kAboveTheGame = 20000;

/// Types what a control reports into the status bubble.
template <class... Values>
void Report(engine::Event<Values...>& event, ui::Typewriter& status, std::string what) {
    // The handler runs long after this call, so it copies `what` but refers to the typewriter,
    // which belongs to the scene. Each value is added after a space: an event that carries 2,
    // reported as "dropdown", shows "dropdown 2", and one without values shows the bare name.
    event.Add(status,
              [&status, what](Values... values) { status.ShowText((what + ... + fmt::format(" {}", values))); });
}

void AddTopBar(Node safe, ui::Typewriter& status) {
    const auto gold = Counter(safe, "gold", "icons/gold", TopLeft({240, -70}));
    gold.amount.SetText("1,250");
    Report(gold.button->onClick, status, "gold");
    Counter(safe, "energy", "icons/energy", TopLeft({650, -70}), false).amount.SetText("18/20");
    auto& hint = IconButton(safe, "hintButton", "icons/hint", TopRight({-108, -70}));
    Badge(hint, "badge", "3");
    Report(hint.onClick, status, "hint");
}

void AddControlsPage(Node page, ui::Typewriter& status) {
    auto& column = Column(page, "controls", Fill(40), 18);
    auto& large = Row(column, "large");
    Report(Button(large, "playButton", "Play").onClick, status, "play");
    Button(large, "refreshButton", "icons/refresh", "Refresh", Size(440), Tone::Coral);
    auto& small = Row(column, "small", {}, 36);
    Report(PriceButton(small, "priceButton", "900").onClick, status, "price");
    auto& locked = Button(small, "lockedButton", "Free", Size(240, 110), Tone::Leaf);
    locked.interactable = false;
    // Connected although the button is locked, so that a press that got through would be seen in
    // the status bubble.
    Report(locked.onClick, status, "locked");
    Report(Toggle(small, "toggle").onValueChanged, status, "toggle");
    auto& slider = Slider(column, "slider", Size(820));
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // Set without notifying, and before Report is connected, so the starting value does not
    // replace the bubble's first text.
    slider.SetValueWithoutNotify(3);
    Report(slider.onValueChanged, status, "slider");
    auto& rooms = Dropdown(column, "dropdown", {"Bedroom", "Kitchen", "Playroom", "Treehouse"}, Size(820));
    Report(rooms.onValueChanged, status, "dropdown");
    Report(InputField(column, "input", "Your name", Size(820)).onValueChanged, status, "input");
    ProgressBar(column, "progress", Size(820)).fillAmount = 0.6f;
}

void AddListPage(Node page, ui::Typewriter& status) {
    auto& list = ScrollGrid(page, "list", 3, {280, 280}, Fill({30, 30, 30, 42}));
    const Color tints[] = {kSky, kApricot, kLilac, kMint};
    const char* icons[] = {"icons/gift", "icons/furniture", "icons/star-iridium", "icons/town", "icons/gold-pile"};
    for (int i = 0; i < 18; ++i) {
        // Four tints and five icons repeat together only after 20 cards, so no two of the 18 look
        // the same. Card 17, for instance, gets tint 1 and icon 2.
        auto& card = Card(list.content, fmt::format("card{}", i), {}, Light(Light(tints[i % 4])));
        Picture(card, "icon", icons[i % 5], Fill(40));
        // The name is read back from the object, so the bubble shows "card7" for the card that was
        // created with i = 7.
        Report(MakeButton(card).onClick, status, card.GetObject().name);
    }
}

// Both pages are built at once into the same panel, and the tabs only switch which of them is
// active. A page therefore keeps its state, such as the slider's value, while the other one is
// shown.
void AddTabbedPanel(Node safe, ui::Typewriter& status) {
    auto& panel = Panel(safe, "panel", Fill({30, 560, 30, 340}));
    auto& controls = Box(panel, "controlsPage");
    auto& list = Box(panel, "listPage");
    AddControlsPage(controls, status);
    AddListPage(list, status);
    const auto controlsTab = Tab(panel, "controlsTab", "icons/settings", "Controls", TopLeft({170, 70}));
    const auto listTab = Tab(panel, "listTab", "", "List", TopLeft({410, 70}));
    // The click handlers outlive this function. They hold copies of the tabs, and the two captures
    // by reference lead to the page objects themselves, not to local variables.
    const auto open = [=, &controls, &list](bool isList) {
        // The page and its tab's selected mark always change together, and the other pair gets the
        // opposite state, so exactly one page is open.
        for (auto* object : {&list, &listTab.selected}) object->SetActive(isList);
        for (auto* object : {&controls, &controlsTab.selected}) object->SetActive(!isList);
    };
    controlsTab.button.onClick.Add(panel, [open] { open(false); });
    listTab.button.onClick.Add(panel, [open] { open(true); });
    // Sets the first state by the same path as a click; without it both pages would be active
    // together.
    open(false);
}

void AddCast(Node safe, ui::Typewriter& status) {
    auto& carousel = Carousel(safe, "carousel", BottomBand(190, 300), 400, 0.7f);
    // Each character stands in a box of its own, and these boxes are the panels that the carousel
    // moves between.
    for (const auto sprite : {kOdile, kPembleDelighted, kBurdock, kPemblePuzzled})
        Character(Box(carousel.content, "panel", Size(400, 300)), "character", sprite, Bottom({0, 14}), 0.9f);
    carousel.startingPanel = 1;
    Report(carousel.onPanelCentered, status, "carousel");
    PageDots(safe, carousel, Bottom({0, 16}));
}

void AddDialog(const ScreenParts& screen, ui::Typewriter& status) {
    const auto dialog = Dialog(screen.canvas, "dialog", "Lovely!", {.hasCloseButton = true});
    Paragraph(dialog.content, "message", "The room is finished. Shall we turn the page and see who lives next door?");
    Pill(dialog.content, "pill", "Stage 3/3", {}, kMint);
    Report(Link(dialog.content, "link", "Tell me more").onClick, status, "link");
    Button(dialog.buttons, "stayButton", "Stay", {}, Tone::Cream);
    Button(dialog.buttons, "okButton", "Let's go");
    // The handlers take the dialog by value, because the local variable is gone when they run.
    dialog.closeButton->onClick.Add(dialog.root, [dialog] {
        dialog.animator.Play("Close");
        // The root is switched off half a second after the animation starts; doing it at once
        // would hide the closing movement.
        dialog.animator.After(0.5f, [dialog] { dialog.root.SetActive(false); });
    });
    // The opener sits on the screen and not in the dialog, so it can still be reached once the
    // dialog is hidden. Closing only deactivates the root, which is why the same dialog can be
    // shown again.
    auto& opener = Button(screen.safe, "dialogButton", "Dialog", TopRight({-200, -480}, {300, 110}), Tone::Lilac);
    opener.onClick.Add(dialog.root, [dialog] { dialog.root.SetActive(true); });
}

}  // namespace

void BuildWidgetGallery(engine::Object& root) {
    const auto screen = Screen(root, "canvas", kAboveTheGame);
    ParlourBackdrop(screen.canvas, 440);
    Character(screen.safe, "pemble", kPemble, TopLeft({170, -400}), 0.8f);
    auto& bubble = Bubble(screen.safe, "status", "Try everything!", TopRight({-370, -280}));
    // The typewriter is added to the object that holds the bubble's label, the one whose text the
    // reports replace.
    auto& status = LabelOf(bubble).GetObject().Add<ui::Typewriter>();
    AddTopBar(screen.safe, status);
    AddTabbedPanel(screen.safe, status);
    AddCast(screen.safe, status);
    AddDialog(screen, status);
}

void BuildLanguageGallery(engine::Object& root) {
    // Each sentence is paired with the font it is drawn in. The sentences in Latin letters,
    // Vietnamese included, share one font, while the Cyrillic, Chinese, Japanese, Korean and Thai
    // ones name others. A new sentence needs a font that has all its letters.
    constexpr std::pair<const char*, const char*> kSentences[] = {
        {"Quicksand", "A little room on every page."},
        {"Quicksand", "¡Una pequeña habitación en cada página!"},
        {"Quicksand", "Une petite pièce à chaque page, déjà prête."},
        {"Quicksand", "Um cômodo em cada página, com coração."},
        {"Comfortaa", "На каждой странице — уютная комната."},
        {"ChineseSimplified", "每一页都有一个温馨的小房间。"},
        {"ChineseTraditional", "每一頁都有一個溫馨的小房間。"},
        {"Japanese", "どのページにも、小さなお部屋。"},
        {"Quicksand", "Auf jeder Seite ein süßes, schönes Zimmer."},
        {"Quicksand", "C'è una stanzetta in ogni pagina."},
        {"Korean", "페이지마다 작은 방이 있어요."},
        {"Quicksand", "Mỗi trang sách là một căn phòng nhỏ."},
        {"Quicksand", "Sebuah bilik kecil pada setiap halaman."},
        {"Thai", "ทุกหน้ามีห้องเล็ก ๆ ที่อบอุ่น"},
    };
    const auto screen = Screen(root, "canvas", kAboveTheGame);
    Backdrop(screen.canvas, kLilac);
    auto& panel = Panel(screen.safe, "panel", Fill({30, 80, 30, 20}));
    Ribbon(panel, "title", "Hello!", Top({0, -14}));
    auto& column = Column(panel, "sentences", Fill({50, 100, 50, 60}), 0).ExpandChildren(false, true);
    for (const auto& [font, sentence] : kSentences) Paragraph(column, "sentence", sentence, 900).SetFont(font);
}

}  // namespace playtest
