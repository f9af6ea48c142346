#pragma once

#include "story/replay/StoryController.h"

/// Keeps a level's two controllers switched off until whoever loaded the scene asks for one of them.
class StoryModeManager : public engine::Component {
public:
    static inline engine::Ref<StoryModeManager> instance;

    engine::Ref<engine::Object> storyControllerObject, guessStoryControllerObject;
    /// The authoring aids, if the scene has any; they stay switched off in play.
    engine::Ref<engine::Object> editorObject;

    // For whoever has just loaded a level: each initialises the newest manager, if any, and plays the entry animation.
    static void StartGuessPlay();
    static void StartReplay(StoryController::GameMode gameMode);

    void InitializeGuessStory() const;
    void InitializeStoryMode(StoryController::GameMode gameMode) const;
    /// The entry animation of the controller in use.
    void StageResume() const;

private:
    void Awake() override;
    void Start() override { HideEditor(); }

    void HideEditor();
};
