#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// The jetpacks that the player can wear: their models, flames and sound, and putting them down.
class JetPackPlayer : public Component {
public:
    struct JetPackObject {
        Recipe prefabJetObject;  ///< What lies on the ground once it is taken off.
        Ref<Object> jetpack;     ///< The model on his back.
        Ref<Object> rightHand;
        Ref<Object> leftHand;
        std::array<Ref<ParticleSystem>, 2> fires;
        float size = 0;  ///< Of the flames at rest; read at the start.
    };

    Ref<SoundSource> source;
    std::vector<JetPackObject> packs;  ///< By id.

    JetPackObject* currentPack = nullptr;
    bool getIt = false;

    /// False, with a line in the log, for an unknown id.
    bool TakeJetPack(int id);
    /// Takes the pack off, and leaves it at `pos` or, without one, behind him.
    void GetOutJetPack(Ref<Object> pos);
    /// Takes off a pack that was lent for a mission.
    void GetOutMisJet();
    void ParticleScale(float power_1, float power_2);
    void PlayJetSound(float pitch);
    void StopJetSound();

    void OnStart() override;
    void OnFrame() override;

private:
    void TakeOff();
};

}  // namespace Corvane
