/*
 * Carries a component from creation to its end. Refresh alone decides whether it is live, from its
 * flags and its owner, and calls OnEnable or OnDisable only when that changes, so the two
 * alternate. Destroy merely queues the component, while DestroyNow stops its sequences, disables
 * it, calls OnDestroy and detaches it, in that order.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/scene/WorldState.h"

namespace platform {
namespace {

// Both parameters are taken by value, so that the coroutine's frame holds them through the wait.
Sequence CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    // The demangler allocates its result with malloc, hence the release with free. On failure it
    // returns null, and the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free};
    return name ? name.get() : mangled;
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    // Retire sets the flag before any hook runs, so a hook that calls DestroyNow again returns
    // here.
    if (retired) return;
    Retire();
    Finish();
    Expire();
    owner->Detach(*this);
}

SequenceHandle Component::Start(Sequence sequence) {
    // A disabled component may still start a sequence while its object is active; otherwise the
    // handle is empty.
    if (retired || !owner->IsActive()) return {};
    return World::Current().scheduler.Start(*this, std::move(sequence));
}

SequenceHandle Component::After(float seconds, std::function<void()> call) {
    return Start(CallAfter(seconds, std::move(call)));
}

void Component::StopAllSequences() {
    // The list is emptied before the loop, so the loop runs over its own copy whatever Stop does
    // to the member.
    for (SequenceHandle& sequence : std::exchange(sequences, {})) sequence.Stop();
}

void Component::WatchObject() {
    if (std::ranges::find(owner->watchers, this) == owner->watchers.end())
        owner->watchers.push_back(this);
}

void Component::Create() {
    if (created || retired) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldBeLive = created && enabled && !retired && owner->IsActive();
    if (shouldBeLive == live) return;
    // Set before the hooks, so that one which calls SetEnabled compares against the new state.
    live = shouldBeLive;
    if (!live) {
        Guarded([this] { OnDisable(); });
        return;
    }
    if (started) {
        World::Current().Enlist(*this);
    } else {
        World::Current().pendingStarts.emplace_back(this);
    }
    Guarded([this] { OnEnable(); });
}

void Component::Retire() {
    retired = true;
    StopAllSequences();
    Refresh();
}

void Component::Finish() {
    // Marks the end even for a component that was never created, and so OnDestroy runs at most
    // once and only after Create.
    if (std::exchange(finished, true) || !created) return;
    Guarded([this] { OnDestroy(); });
}

void Component::ReportFailure(const std::exception& failure) const {
    Log::Error("{} on \"{}\": {}", ClassName(*this), owner->Name(), failure.what());
}

}  // namespace platform
