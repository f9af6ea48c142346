#pragma once

#include <string>
#include <vector>

#include "scenes/home/HomePlan.h"
#include "support/Journey.h"

/// A player in the town and its rooms, who knows the rooms' grids and the pieces' footprints from their files and
/// finds everything else on the screen.
class HomeJourney : public Journey {
public:
    static const scenes::DecorationPlan& Plan(std::string_view guid);

protected:
    static constexpr const char* kHouse = "Pemble House";
    static constexpr const char* kBakery = "8d0c5f3e-41b7-4a52-9c1d-6e2f7a90b3c4";

    /// A returning player with the town open and this much gold, on the town map.
    void StartInTown(int gold);
    /// Through the building's tag: bought first when it is locked.
    void EnterBuilding(const std::string& guid, const std::string& scene);
    /// From the menu through the town into the building.
    void GoIntoBuilding(const std::string& guid, const std::string& scene);
    void BuyBuilding(const std::string& guid);

    // The furniture shop, opened from a room.
    /// The guids offered on a tab, from the first cell on.
    std::vector<std::string> Offers(std::string_view tabButton);
    void Buy(const std::string& guid);
    void CloseShop();

    // Pieces in a room.
    /// Where a point of the room's design, in pixels from its middle, is on the screen.
    engine::Vec2 RoomToScreen(engine::Vec2 design) const;
    /// Where the finger goes for a piece to stand with its footprint from `cell` on a grid of the room.
    engine::Vec2 FingerFor(const scenes::DecorationPlan& piece, const scenes::GridPlan& grid, engine::Vec2 origin,
                           engine::Vec2 cell, bool fromBag) const;
    /// Pulls a piece out of the bag and lets go at `finger`.
    void DragFromBag(const std::string& guid, engine::Vec2 finger);
    /// A touch that selects, or a drag of the selected piece.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void TapAt(engine::Vec2 point);
    /// A tap on the floor's far corner, where nothing stands, which lets go of the selected piece.
    void TapEmptyFloor();
    /// The piece's record in the room's saved layout.
    SaveManager::IsoPlacedFurniture Placed(const std::string& guid) const;
    /// Its pivot, in design pixels, from its saved record.
    engine::Vec2 PivotOf(const SaveManager::IsoPlacedFurniture& record) const;

    const scenes::InteriorPlan& Interior() const;
    const scenes::GridPlan& RoomGrid(GridType type) const;

    std::string scene_;
};
