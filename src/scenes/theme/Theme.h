#pragma once

// The look of every screen. Each builder reads `Thing(parent, name, what it shows, where, options)`, adds one child
// and returns the component that game code will hold:
//
//     auto screen = theme::Screen(root, "canvas");
//     theme::Backdrop(screen.canvas, theme::kMint);
//     menu.homeButton = theme::IconButton(screen.safe, "homeButton", "icons/home", theme::TopLeft({108, -66}));
//     auto& panel = theme::Panel(screen.safe, "panel", theme::Center({0, 0}, {900, 600}));
//     menu.title = theme::Label(panel, "title", Text("menu.title"), theme::TopBand(-90, 90, 60), theme::kHeading);

#include "scenes/theme/Backdrops.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Character.h"
#include "scenes/theme/Controls.h"
#include "scenes/theme/Dialog.h"
#include "scenes/theme/Indicators.h"
#include "scenes/theme/Labels.h"
#include "scenes/theme/Layout.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Palette.h"
#include "scenes/theme/Sorting.h"
#include "scenes/theme/Surfaces.h"
