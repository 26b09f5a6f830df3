#include "services/ads/AdsManager.h"

void AdsManager::OnCreate() {
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    Owner().KeepAcrossScenes();
}
