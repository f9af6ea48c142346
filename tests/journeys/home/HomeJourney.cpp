/*
 * Turns a guid, a grid and a cell into touches on the running game, and reads the outcome back
 * from the save. A grid point becomes design pixels in Cell, gains an origin and a pivot in
 * FingerFor, and becomes a screen point in RoomToScreen, ready for DragFromBag, Drag or TapAt. The
 * room helpers share scene_, which EnterBuilding sets, so a building has to be entered before any
 * of them is used. Lookups that find nothing throw, which ends the test at the bad name.
 */
#include "journeys/home/HomeJourney.h"

#include "engine/storage/Assets.h"

using engine::Vec2;

namespace {

// Pixels that FingerFor takes off the y of a piece dragged out of the bag, whose pivot is carried
// this far from the finger.
constexpr float kBagLift = 0.4f * scenes::kPixelsPerRoomUnit;
constexpr int kSteps = 24;

// Steps along the grid's two edges from its bottom left corner, so slanted floors and walls work
// alike. {0, 0} is that corner and {0.5, 0.5} the middle of the first cell.
Vec2 Cell(const scenes::GridPlan& grid, Vec2 uv) {
    const Vec2 width = (grid.bottomRight - grid.bottomLeft) / float(grid.cells.x);
    const Vec2 height = (grid.topLeft - grid.bottomLeft) / float(grid.cells.y);
    return grid.bottomLeft + uv.x * width + uv.y * height;
}

}  // namespace

void HomeJourney::StartInTown(int gold) {
    SaveManager::Data save = ReturningPlayer(4);
    save.gold = gold;
    StartAtMenu(save);
    Tap("townButton");
    WaitForScene("Town");
    WaitForTransition();
}

// Needs the menu on the screen, since the first tap is on its town button.
void HomeJourney::GoIntoBuilding(const std::string& guid, const std::string& scene) {
    Tap("townButton");
    WaitForScene("Town");
    WaitForTransition();
    EnterBuilding(guid, scene);
}

// Returns once the enter button has replaced the purchase, so EnterBuilding can tap it at once.
void HomeJourney::BuyBuilding(const std::string& guid) {
    Tap("tags " + guid + "/purchaseButton");
    Tap("townPurchasePopUp/confirmButton");
    WaitFor("tags " + guid + "/enterButton");
}

void HomeJourney::EnterBuilding(const std::string& guid, const std::string& scene) {
    if (!Has("tags " + guid + "/enterButton")) BuyBuilding(guid);
    Tap("tags " + guid + "/enterButton");
    WaitForScene(scene);
    WaitForTransition();
    // The town may outlast the transition; names and taps could still meet its objects until it
    // has gone.
    WaitUntil([&] { return !HasScene("Town"); }, "the town to go");
    scene_ = scene;
}

// Opens the shop only when it is closed, so calls for several tabs can follow each other. The tab
// stays open afterwards, and Buy needs it to be the one that offers the piece.
std::vector<std::string> HomeJourney::Offers(std::string_view tabButton) {
    if (!Has("furnitureShop")) Tap("furnitureShopButton");
    Tap(tabButton);
    Wait(0.3);
    std::vector<std::string> offers;
    for (int cell = 0; cell < 7; ++cell)
        for (const ScreenObject& offer : FindAll("furnitureShop/offer" + std::to_string(cell)))
            if (!offer.id.empty()) offers.push_back(offer.id);
    return offers;
}

void HomeJourney::Buy(const std::string& guid) {
    Tap("furnitureShop/" + guid + "/buyButton");
    Wait(0.2);
}

void HomeJourney::CloseShop() {
    Tap("furnitureShop/closeButton");
    WaitUntilGone("furnitureShop");
}

const scenes::DecorationPlan& HomeJourney::Plan(std::string_view guid) {
    for (const scenes::DecorationPlan& plan : scenes::DecorationPlans())
        if (plan.guid == guid) return plan;
    throw std::runtime_error("no piece " + std::string(guid));
}

const scenes::InteriorPlan& HomeJourney::Interior() const {
    for (const scenes::InteriorPlan& plan : scenes::InteriorPlans())
        if (plan.scene == scene_) return plan;
    throw std::runtime_error("no room " + scene_);
}

// Gives the first grid of the type in the entered room.
const scenes::GridPlan& HomeJourney::RoomGrid(GridType type) const {
    for (const scenes::GridPlan& grid : Interior().grids)
        if (grid.gridType == type) return grid;
    throw std::runtime_error("no such grid");
}

Vec2 HomeJourney::RoomToScreen(Vec2 design) const {
    const engine::Json bounds = [this] {
        const engine::Json interiors = engine::assets::LoadJson("town/interiors");
        for (const engine::Json& room : interiors.Items("interiors"))
            if (room.Get<std::string>("scene") == scene_) return room["bounds"];
        return engine::Json();
    }();
    // Scales the point's place within the room's bounds to the rectangle the room fills now, so
    // the result follows pan and zoom and goes stale when the view moves. A point halfway between
    // low and high lands in the rectangle's middle.
    const Vec2 low = bounds.Get<Vec2>("min"), high = bounds.Get<Vec2>("max");
    const engine::Rect shown = *Find(scene_ + "/room").rect;
    return shown.min + (design - low) / (high - low) * shown.Size();
}

Vec2 HomeJourney::FingerFor(const scenes::DecorationPlan& piece, const scenes::GridPlan& grid, Vec2 origin, Vec2 cell,
                            bool fromBag) const {
    // The piece's pivot is counted in cells: cell {4, 4} with a pivot of {1, 1} aims at grid point
    // {5, 5}. The origin is {0, 0} for the room's own grids and the carrier's pivot for a grid on
    // its top.
    Vec2 pivot = origin + Cell(grid, cell + piece.pivot);
    if (fromBag) pivot.y -= kBagLift;
    return RoomToScreen(pivot);
}

void HomeJourney::DragFromBag(const std::string& guid, Vec2 finger) {
    // The slot has to be on the open tab and page of the bag.
    const Vec2 from = CenterOf(scene_ + "/slots/" + guid);
    Game().Down(0, from);
    for (int i = 1; i <= kSteps; ++i) Game().Move(0, from + (finger - from) * float(i) / float(kSteps));
    Wait(0.2);
    Game().Up(0);
    Wait(0.6);
}

void HomeJourney::Drag(Vec2 from, Vec2 to) {
    Game().Down(0, from);
    for (int i = 1; i <= kSteps; ++i) Game().Move(0, from + (to - from) * float(i) / float(kSteps));
    Wait(0.2);
    Game().Up(0);
    Wait(0.6);
}

void HomeJourney::TapAt(Vec2 point) {
    Game().Tap(point);
    Wait(0.3);
}

void HomeJourney::TapEmptyFloor() {
    const scenes::GridPlan& floor = RoomGrid(GridType::Floor);
    // The middle of column 11, row 0: tests must keep that cell free, or the tap meets a piece.
    TapAt(RoomToScreen(Cell(floor, {11.5f, 0.5f})));
}

SaveManager::IsoPlacedFurniture HomeJourney::Placed(const std::string& guid) const {
    // Reads the save, not the screen. With several copies of a piece in the room, the first record
    // wins.
    for (const SaveManager::RoomPlacedFurniture& room : Saved().roomLayouts)
        if (room.roomName == scene_)
            for (const SaveManager::IsoPlacedFurniture& record : room.placedFurniture)
                if (record.guid == guid) return record;
    throw std::runtime_error(guid + " is not placed in " + scene_);
}

Vec2 HomeJourney::PivotOf(const SaveManager::IsoPlacedFurniture& record) const {
    // Knows only the room's own grids, so it serves pieces on the floor or walls; the saved offset
    // is in room units and is scaled to pixels.
    for (const scenes::GridPlan& grid : Interior().grids)
        if (grid.gridGuid == record.gridGuid)
            return Cell(grid, Vec2(record.cellX, record.cellY)) +
                   Vec2(record.pivotOffsetX, record.pivotOffsetY) * scenes::kPixelsPerRoomUnit;
    throw std::runtime_error("the record stands on no grid of the room");
}
