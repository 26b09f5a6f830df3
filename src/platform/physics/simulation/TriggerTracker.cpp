/*
 * Follows which pairs of fixtures overlap and tells their objects of enter, stay and exit. Update
 * tests the restless fixtures against the scene's trees and marks the pairs that have ended;
 * SendNotices then reports exits, followed by enters and stays. Listeners can change the map at
 * any notice, so loops that send them walk over copied keys and look each one up again.
 */
#include "platform/physics/simulation/TriggerTracker.h"

#include "platform/physics/simulation/PhysicsScene.h"

namespace platform {

void TriggerTracker::NoteRestless(Fixture& fixture) {
    // The flag keeps a fixture from being listed twice.
    if (!std::exchange(fixture.restless, true)) restless.emplace_back(fixture.collider);
}

void TriggerTracker::Update() {
    for (const Ref<Collider>& collider : restless) {
        Fixture* fixture = Fixture::Of(collider);
        if (fixture && fixture->IsPlaced()) FindOverlapsOf(*fixture);
    }
    for (auto& [key, overlap] : overlaps) {
        // Taking the mark back here readies it for the next update.
        if (std::exchange(overlap.confirmed, false)) continue;
        // Two fixtures at rest were not tested, so a missing confirmation says nothing about them
        // and their overlap goes on. AreBothOn comes first because the other tests need both
        // fixtures to exist.
        overlap.ended = !AreBothOn(key, overlap) || Fixture::Of(overlap.first.collider)->restless ||
                        Fixture::Of(overlap.second.collider)->restless;
    }
    for (const Ref<Collider>& collider : restless) {
        // The flags are cleared only now, since both the tests and the loop above read them.
        if (Fixture* fixture = Fixture::Of(collider)) fixture->restless = false;
    }
    restless.clear();
}

void TriggerTracker::SendNotices() {
    // Any notice may destroy a collider and so end other overlaps: hence the look-ups by key.
    // Exits go first, so that whoever passes from one trigger to the next ends up inside.
    noticeKeys.clear();
    for (const auto& [key, overlap] : overlaps) noticeKeys.push_back(key);
    for (const Key& key : noticeKeys) {
        const auto found = overlaps.find(key);
        if (found != overlaps.end() && found->second.ended) End(key);
    }
    for (const Key& key : noticeKeys) {
        const auto found = overlaps.find(key);
        if (found == overlaps.end() || !AreBothOn(key, found->second)) continue;
        // The first notice of a pair is an enter, each later one a stay.
        const bool known = std::exchange(found->second.announced, true);
        Tell(found->second, known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void TriggerTracker::EndOverlapsOf(const Fixture& fixture) {
    if (!fixture.everOverlapped) return;
    // This can run inside a notice, while SendNotices is still going through noticeKeys, so it
    // takes a list of its own.
    for (const Key& key : Keys()) {
        const auto found = overlaps.find(key);
        if (found == overlaps.end()) continue;
        const Overlap& overlap = found->second;
        if (overlap.first.collider == &fixture.collider ||
            overlap.second.collider == &fixture.collider) {
            End(key);
        }
    }
}

bool TriggerTracker::AreBothOn(const Key& key, const Overlap& overlap) {
    const Fixture* first = Fixture::Of(overlap.first.collider);
    const Fixture* second = Fixture::Of(overlap.second.collider);
    // A collider whose fixture now has another id no longer belongs to this overlap.
    return first && second && Key{first->Id(), second->Id()} == key;
}

// The overlap is taken by value, because a listener may erase the entry in the map while it is
// being told.
void TriggerTracker::Tell(Overlap overlap, void (Component::*hook)(Collider&)) {
    const auto about = [hook](const Party& other) {
        return [hook, &other](Component& listener) {
            // Checked for each listener, as the one before may have destroyed the collider.
            if (other.collider) (listener.*hook)(*other.collider);
        };
    };
    overlap.first.Tell(about(overlap.second));
    overlap.second.Tell(about(overlap.first));
}

void TriggerTracker::FindOverlapsOf(Fixture& fixture) {
    const LayerMask partners = scene.layers.PartnersOf(fixture.Layer());
    if (partners == 0) return;
    const auto test = [&](Fixture& other) {
        // Sharing no body and sharing the same one both rule a pair out.
        if (other.GetRigid() == fixture.GetRigid() || !InMask(other.Layer(), partners)) return;
        // Two restless fixtures find each other; one test is enough.
        if (other.restless && other.Id() < fixture.Id()) return;
        if (!fixture.GetVolume().Overlaps(other.GetVolume())) return;
        // The lower id goes first, so 7 and 3 share the key (3, 7) whichever of them is tested.
        if (fixture.Id() < other.Id()) {
            Confirm(fixture, other);
        } else {
            Confirm(other, fixture);
        }
    };
    scene.sensors.Within(fixture.GetVolume().WorldBounds(), test);
    // Solids matter only to a trigger: two solids touching are a contact, not an overlap.
    if (fixture.IsTrigger()) scene.solids.Within(fixture.GetVolume().WorldBounds(), test);
}

void TriggerTracker::Confirm(Fixture& first, Fixture& second) {
    // An entry that exists keeps its announced flag, so a pair confirmed again is not entered
    // twice.
    Overlap& overlap = overlaps[{first.Id(), second.Id()}];
    overlap.first = Party{first};
    overlap.second = Party{second};
    overlap.confirmed = true;
    first.everOverlapped = second.everOverlapped = true;
}

void TriggerTracker::End(const Key& key) {
    // The entry leaves the map before anyone is told, so a listener cannot end it again. The key
    // must be present.
    const Overlap overlap = overlaps.extract(key).mapped();
    // A pair that was never announced ends without a notice.
    if (overlap.announced) Tell(overlap, &Component::OnTriggerExit);
}

std::vector<TriggerTracker::Key> TriggerTracker::Keys() const {
    std::vector<Key> keys;
    keys.reserve(overlaps.size());
    for (const auto& [key, overlap] : overlaps) keys.push_back(key);
    return keys;
}

}  // namespace platform
