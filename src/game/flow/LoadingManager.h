#pragma once

#include <memory>
#include <string>

#include "game/Prelude.h"
#include "game/flow/SceneIndex.h"

/// The loading screen, through which every scene change goes.
class LoadingManager : public Component {
public:
    static inline int sceneToLoad = -1;
    static constexpr int loadingSceneIndex = scene_index::kLoading;

    Ref<Image> loadingIcon;      ///< Optional.
    Ref<Image> loadingDoneIcon;  ///< Optional.
    Ref<Text> loadingText;
    Ref<Image> progressBar;
    Ref<Image> fadeOverlay;
    float waitOnLoadEnd = 0.25f;  ///< Seconds.
    float fadeDuration = 0.25f;   ///< Seconds.
    LoadMode loadSceneMode = LoadMode::Single;
    LoadPriority loadThreadPriority = LoadPriority::High;
    /// Switched off once an additive target has brought its own.
    Ref<SoundListener> audioListener;

    static void LoadScene(int levelNum);

    void OnStart() override;

private:
    Sequence LoadAsync(int levelNum);
    void StartOperation(int levelNum);
    bool DoneLoading() const;
    void FadeIn();
    void FadeOut();
    void ShowLoadingVisuals();
    void ShowCompletionVisuals();
    void ShowIcons(bool done);

    std::shared_ptr<SceneLoad> operation;
    std::string currentScene;
};
