#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

/// Thrown by the use of an empty Ref. The hook or sequence that did it is abandoned.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("used an empty reference") {}
};

/// Whatever a Ref can point at. It lives and dies on the thread of the rules.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsValid() const { return generation != 0 && generations[slot] == generation; }
    };

    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Ticket ticket;
};

/// A weak handle that reads as empty once its target is destroyed. `T` may be incomplete wherever
/// the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : target(pointer) {
        if (pointer) ticket = static_cast<const Tracked*>(pointer)->ticket;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when empty. Not to be kept past the current call.
    T* Get() const { return ticket.IsValid() ? target : nullptr; }
    explicit operator bool() const { return ticket.IsValid(); }

    T& operator*() const {
        if (!ticket.IsValid()) throw EmptyRefError{};
        return *target;
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Tracked::Ticket ticket;
};

}  // namespace platform
