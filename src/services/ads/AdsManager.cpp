#include "services/ads/AdsManager.h"

#include "services/social/SocialInstance.h"

void AdsManager::OnCreate() {
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    Owner().KeepAcrossScenes();
}

void AdsManager::Init(bool g) {
    if (market == Market::GooglePlay) {
        // Its own first: a copy of the service brought by a later scene leaves with its object.
        Ref<SocialInstance> social = Owner().Get<SocialInstance>();
        if (!social) social = FindByType<SocialInstance>();
        if (social) social->Init();
    }
    consent = g;
}
