#include "platform/scene/PassList.h"

#include <algorithm>

namespace platform {

void PassList::Add(Component& component) {
    if ((component.listedPasses | component.skippedPasses) & bit) return;
    component.listedPasses |= bit;
    added.push_back({component.order, component});
}

void PassList::Run(void (Component::*hook)()) {
    MergeAdded();
    std::size_t kept = 0;
    for (const Entry entry : entries) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->live || (component->skippedPasses & bit)) {
            component->listedPasses &= ~bit;
            continue;
        }
        entries[kept++] = entry;
        component->Guarded([&] { (component->*hook)(); });
    }
    entries.resize(kept);
}

void PassList::MergeAdded() {
    if (added.empty()) return;
    std::ranges::sort(added, {}, &Entry::order);
    const auto middle = entries.insert(entries.end(), added.begin(), added.end());
    std::ranges::inplace_merge(entries, middle, {}, &Entry::order);
    added.clear();
}

}  // namespace platform
