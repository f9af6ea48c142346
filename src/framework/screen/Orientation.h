#pragma once

#include "engine/scene/Screen.h"

/// A square screen counts as upright.
inline bool IsLandscapeScreen() { return engine::Screen().width > engine::Screen().height; }

template <class T>
T ByOrientation(T landscape, T portrait) {
    return IsLandscapeScreen() ? landscape : portrait;
}
