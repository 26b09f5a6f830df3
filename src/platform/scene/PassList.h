#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// The components that get one of the repeating hooks, in creation order. One that is switched off
/// or has no use for the hook drops out when it is next met.
class PassList {
public:
    explicit PassList(Component::Pass pass) : bit(Component::BitOf(pass)) {}

    /// Takes effect with the next run.
    void Add(Component& component);
    void Run(void (Component::*hook)());

private:
    struct Entry {
        std::uint64_t order;
        Ref<Component> component;
    };

    void MergeAdded();

    std::uint8_t bit;
    std::vector<Entry> entries;
    std::vector<Entry> added;
};

}  // namespace platform
