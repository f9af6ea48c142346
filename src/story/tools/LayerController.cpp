/*
 * Steps a designer's view through the sets of the replay room. Start adds the number of sets to
 * layerCount, and each press of the button moves to the next layer and then updates label, pile
 * and room together. The replay controller must exist before Start runs.
 */
#include "story/tools/LayerController.h"

#include <set>

#include "engine/core/Log.h"
#include "shell/popups/Buttons.h"
#include "story/replay/StoryController.h"
#include "story/screen/Show.h"

// Stages may share a set, so distinct numbers are counted: 0, 0, 1 give 2. FilterRoom matches set
// + 1, so the numbers must run from 0 without gaps for each set to be reachable.
int LayerController::CountSets() {
    std::set<int> sets;
    for (const auto& stage : StoryController::instance->gameMode1.levelList) sets.insert(stage.set);
    return int(sets.size());
}

void LayerController::FilterRoom(int layer) {
    const LevelLayout& room = StoryController::instance->gameMode1;
    if (layer == 0) {
        engine::log::Info("Layer changed: {} == 0 is show all layer", layer);
        for (const auto& slot : room.allWorld) Show(slot);
        return;
    }
    engine::log::Info("Layer changed: {} != 0 is show specific layer, this should also take index - 1: {}", layer,
                      layer - 1);
    for (const auto& stage : room.levelList)
        for (const auto& slot : stage.worldSet) Show(slot, stage.set + 1 == layer);
}

void LayerController::Start() {
    SetOnClick(changeLayerButton, this, [this] { ChangeLayer(); });
    layerCount += CountSets();
    basePositions.clear();
    for (const auto& indicator : layerList) {
        // The positions stored so far give this indicator's index, so the push has to follow the
        // test.
        Show(indicator, std::ssize(basePositions) < layerCount);
        basePositions.push_back(indicator->AnchoredPosition());
    }
}

void LayerController::ChangeLayer() {
    layer = layer + 1 < layerCount ? layer + 1 : 0;
    layerTMP->SetText(layer == 0 ? "All" : std::to_string(layer));
    LiftIndicators();
    FilterRoom(layer);
}

void LayerController::LiftIndicators() const {
    // All go back first, or those lifted for the last layer would stay up after the wrap to 0.
    for (size_t i = 0; i < layerList.size(); ++i) layerList[i]->SetAnchoredPosition(basePositions[i]);
    // With a layerCount of 4 and layer 2, indicator 3 rises to 180 and indicator 2 to 150.
    for (int i = 0; i < layer; ++i)
        layerList.at(size_t(layerCount - 1 - i))->SetAnchoredY(float(maxHeight - i * incrementHeight));
}
