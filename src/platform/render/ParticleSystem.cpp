/*
 * Runs the life of particle systems, from the start of a cycle to the last particle. `Play`,
 * `Stop` and `Clear` reach the whole family, but each system keeps a cycle of its own.
 * `StartCycle` puts a system on the runner's list, and the runner calls `Advance` on it in the
 * effects stage until it neither plays nor has particles.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/view/StockMaterials.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

/// Advances the systems that play or still have particles, and no others.
class ParticleSystem::Runner : public System {
public:
    Runner() {
        RunAt(Stage::Effects, [this] { Run(); });
    }

    void Add(ParticleSystem& system) {
        // The flag keeps a system from being listed twice, which would advance it twice in a
        // frame.
        if (!std::exchange(system.running, true)) systems.emplace_back(system);
    }

private:
    void Run() {
        // By index, because whoever is told of a hit may start another system.
        for (std::size_t i = 0; i < systems.size(); ++i) {
            if (ParticleSystem* system = systems[i].Get()) system->Advance(Clock::Delta());
        }
        // Dropped after the loop, so that no index shifts during it. A stopped system stays until
        // its last particle is gone; then `running` is false, and a later `Add` can list it again.
        std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
            if (system) system->running = system->playing || !system->particles.empty();
            return !system || !system->running;
        });
    }

    std::vector<Ref<ParticleSystem>> systems;
};

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material)
    : Renderer(material ? std::move(material) : World::Use<StockMaterials>().softDot),
      settings(std::move(settings)) {}

void ParticleSystem::Play() {
    for (const auto& system : Family()) system->StartCycle();
}

void ParticleSystem::Stop() {
    for (const auto& system : Family()) system->playing = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return playing ||
           std::ranges::any_of(Family(), [](const auto& system) { return system->playing; });
}

void ParticleSystem::OnCreate() {
    Renderer::OnCreate();
    World::Use<Runner>();
    random = RandomGenerator{static_cast<std::uint64_t>(Owner().Id())};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) StartCycle();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return Owner().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::StartCycle() {
    // Not `IsLive`: a component that wakes with the system may play it before its `OnEnable`.
    if (!IsEnabled() || !Owner().IsActive()) return;
    if (playing && settings.loop) return;
    // The first particle of a stream leaves at once.
    if (!playing) owed = settings.rate > 0 ? 1 : 0;
    playing = true;
    // Makes `RunCycle` forget the old `lastOrigin`, so that no particles are strewn from where an
    // earlier cycle ended.
    fresh = true;
    cycleTime = 0;
    World::Use<Runner>().Add(*this);
}

void ParticleSystem::Advance(float seconds) {
    if (!IsLive()) playing = false;
    if (seconds <= 0) return;
    // Older particles move first, because `Emit` moves a new one by its own age. Hits are reported
    // last, when no loop over `particles` is under way that a listener could upset with `Clear`.
    for (Particle& particle : particles) Move(particle, seconds);
    if (playing) RunCycle(seconds);
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    ReportHits();
}

}  // namespace platform
