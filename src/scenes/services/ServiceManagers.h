#pragma once

#include "scenes/theme/Layout.h"

class ToolAdsManager;

namespace scenes {

/// The ad facade and the offerwall, on the framework hub's object.
ToolAdsManager& AddAdFacade(engine::Object& hub);
/// The analytics adapter, which keeps its own object for the whole process.
void AddAnalytics(engine::Object& root);

}  // namespace scenes
