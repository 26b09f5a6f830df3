#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

/// Calls its listeners in the order they were added, and drops each with its owner. While it is
/// being raised, a listener that is removed is skipped and one that is added waits for next time.
template <class... Args>
class Event {
public:
    /// A method of one owner is held once, however often it is added.
    template <class Owner, class Class, class Result, class... Params>
    void Add(Owner& owner, Result (Class::*method)(Params...)) {
        if (Find(owner, KeyOf(method))) return;
        Append(owner, KeyOf(method), [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// `call` stays until its owner is destroyed or removed.
    void Add(const Tracked& owner, std::function<void(Args...)> call) {
        Append(owner, Key{}, std::move(call));
    }

    template <class Class, class Result, class... Params>
    void Remove(const Tracked& owner, Result (Class::*method)(Params...)) {
        if (Listener* listener = Find(owner, KeyOf(method))) listener->owner = nullptr;
    }

    void RemoveAll(const Tracked& owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == &owner) listener->owner = nullptr;
        }
    }

    void Raise(Args... args) const {
        // A copy, because a listener may change the list or destroy the event.
        const auto current = listeners;
        for (const auto& listener : current) {
            if (listener->owner) listener->call(args...);
        }
    }

    int ListenerCount() const {
        return static_cast<int>(std::ranges::count_if(
            listeners, [](const auto& listener) { return bool{listener->owner}; }));
    }

private:
    /// The bytes of a pointer to a method.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Ref<const Tracked> owner;
        Key key;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Listener* Find(const Tracked& owner, const Key& key) const {
        for (const auto& listener : listeners) {
            if (listener->owner == &owner && listener->key == key) return listener.get();
        }
        return nullptr;
    }

    void Append(const Tracked& owner, const Key& key, std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, key, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace platform
