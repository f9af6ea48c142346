#pragma once

/// The ladder of sorting orders for overlay canvases, from the back to the front. What the back key closes first lies
/// in front. There is room between the rungs for a screen that needs several canvases: `kCashShop + 1`.
namespace theme::sorting {

/// The book carousel and the level pages.
inline constexpr int kMenu = 0;
/// The menu's counters and its buttons to the town, the shop and the settings.
inline constexpr int kMenuBar = 10;
inline constexpr int kModeSelector = 20;
/// The controls of a level, the town or an interior.
inline constexpr int kSceneControls = 40;
/// Their dialogs and end screens.
inline constexpr int kSceneDialog = 60;
inline constexpr int kSettings = 100;
inline constexpr int kFurnitureShop = 200;
/// Small questions and notices: a requirement, the purchase of a building.
inline constexpr int kPopUp = 300;
inline constexpr int kCashShop = 400;
inline constexpr int kGrantedItems = 450;
inline constexpr int kAdOffer = 500;
/// The offer to spend a ticket, which opens on top of any ad offer.
inline constexpr int kAdTicket = 550;
/// A lesson's spotlight and tips.
inline constexpr int kLesson = 600;
inline constexpr int kQuit = 650;
/// Reward animations, which let touches through.
inline constexpr int kReward = 700;
inline constexpr int kFrameworkPopUp = 750;
inline constexpr int kTransition = 800;
inline constexpr int kLoading = 900;
/// The splash, the consent notice and the age gate.
inline constexpr int kSplash = 1000;
inline constexpr int kTesterTools = 1100;
/// What the device itself shows: videos, purchase sheets, native dialogs and toasts.
inline constexpr int kSystem = 2000;

}  // namespace theme::sorting
