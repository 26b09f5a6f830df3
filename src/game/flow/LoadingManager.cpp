/*
 * Carries a scene change across two loads: LoadScene notes the target in a static, which outlives
 * the old scene, and opens the loading scene, whose OnStart picks it up. LoadAsync then clears the
 * overlay, follows the background load on the bar and covers the screen again. Only after that
 * does a Single load activate its scene, or an Additive one unload the scene it started from.
 */
#include "game/flow/LoadingManager.h"

#include "platform/audio/SoundListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LoadingManager::LoadScene(int levelNum) {
    Scenes::SetLoadPriority(LoadPriority::High);
    sceneToLoad = levelNum;
    Scenes::Load(loadingSceneIndex);
}

void LoadingManager::OnStart() {
    // Negative until the first LoadScene, so a loading scene opened directly does nothing.
    if (sceneToLoad < 0) return;
    fadeOverlay->Owner().SetActive(true);
    currentScene = Scenes::Active().Name();
    Start(LoadAsync(sceneToLoad));
}

Sequence LoadingManager::LoadAsync(int levelNum) {
    ShowLoadingVisuals();
    co_await NextFrame();

    FadeIn();
    StartOperation(levelNum);
    // Without an operation there is nothing to wait for, and the loading screen stays up.
    if (!operation) co_return;
    while (!DoneLoading()) {
        co_await NextFrame();
        progressBar->SetFillAmount(operation->Progress());
    }

    const bool additive = loadSceneMode == LoadMode::Additive;
    if (additive && audioListener) audioListener->SetEnabled(false);
    ShowCompletionVisuals();
    co_await Seconds(waitOnLoadEnd);

    FadeOut();
    co_await Seconds(fadeDuration);
    if (additive) {
        Scenes::Unload(currentScene);
    } else {
        operation->allowActivation = true;
    }
}

void LoadingManager::StartOperation(int levelNum) {
    Scenes::SetLoadPriority(loadThreadPriority);
    operation = Scenes::LoadInBackground(levelNum, loadSceneMode);
    // Held back until the fade-out is over; otherwise the new scene could cut it off.
    if (operation && loadSceneMode == LoadMode::Single) operation->allowActivation = false;
}

bool LoadingManager::DoneLoading() const {
    if (loadSceneMode == LoadMode::Additive) return operation->IsDone();
    // A scene that is held back is judged by its progress, not by being done.
    return operation->Progress() >= SceneLoad::kReady;
}

void LoadingManager::FadeIn() {
    fadeOverlay->FadeTo(0, fadeDuration);
}

void LoadingManager::FadeOut() {
    fadeOverlay->FadeTo(1, fadeDuration);
}

void LoadingManager::ShowLoadingVisuals() {
    ShowIcons(false);
    progressBar->SetFillAmount(0);
    loadingText->SetText("加载中..");
}

void LoadingManager::ShowCompletionVisuals() {
    ShowIcons(true);
    progressBar->SetFillAmount(1);
    loadingText->SetText("完成");
}

void LoadingManager::ShowIcons(bool done) {
    if (loadingIcon) loadingIcon->Owner().SetActive(!done);
    if (loadingDoneIcon) loadingDoneIcon->Owner().SetActive(done);
}
