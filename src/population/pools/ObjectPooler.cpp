/*
 * Makes all copies at creation, inactive, in one queue for each tag. A spawn moves the front copy
 * to the back and activates it, so nobody has to hand copies back.
 */
#include "population/pools/ObjectPooler.h"

#include "platform/render/TrailRenderer.h"

Ref<Object> ObjectPooler::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation) {
    const auto pool = poolDictionaty.find(tag);
    if (pool == poolDictionaty.end()) return {};
    std::deque<Ref<Object>>& queue = pool->second;
    if (queue.empty()) {
        Log::Error("The effect pool {} is empty", tag);
        return {};
    }

    const Ref<Object> copy = queue.front();
    // Taken out before the check, so a destroyed copy leaves the ring and the next call tries the
    // one after it.
    queue.pop_front();
    if (!copy) {
        Log::Error("A copy in the effect pool {} has been destroyed", tag);
        return {};
    }
    // Queued again while in use: with three copies, the fourth spawn restarts the first.
    queue.push_back(copy);

    // Placed first, so that whatever starts with the activation starts in the right place.
    copy->SetWorldPose({position, rotation});
    // Cleared after the move, or the trail could stretch from the old place to the new.
    if (const auto trail = copy->Get<TrailRenderer>()) trail->Clear();
    copy->SetActive(true);
    return copy;
}

void ObjectPooler::OnCreate() {
    instance = this;
    if (!poolTransform) poolTransform = Owner();
    for (const Pool& pool : pools) {
        std::deque<Ref<Object>>& queue = poolDictionaty[pool.tag];
        for (int i = 0; i < pool.exampleSize; ++i) {
            Object& copy = Object::Spawn(pool.prefab, poolTransform);
            copy.SetActive(false);
            queue.push_back(copy);
        }
    }
}
