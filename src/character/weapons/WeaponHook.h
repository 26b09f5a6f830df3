#pragma once

#include <string>
#include <vector>

#include "character/control/PlayerReferences.h"
#include "character/weapons/AudioHolder.h"

namespace Corvane {

class BulletPath;

/// On a weapon's model: its effects, its sound and the grip of the off hand.
class WeaponHook : public Component {
public:
    static constexpr float kFlat = 0;
    static constexpr float kPositional = 1;

    Ref<Object> leftHandIK;
    /// While true there is no muzzle effect. May be absent.
    std::shared_ptr<const BoolVariable> scope;
    std::string mixer;  ///< The group of its sounds.

    void Init();
    void Shoot();
    void StopParticle();
    void PlayAudio(const AudioHolder& a, float s);

private:
    std::vector<Ref<ParticleSystem>> particles;
    Ref<BulletPath> path;
    Ref<SoundSource> source;
};

}  // namespace Corvane
