/*
 * Keeps the preferences in a system of the current world, so reads never touch the disk. A write
 * updates `values` at once and is noted in `changes`, which the host collects with TakeChanges.
 */
#include "platform/store/Prefs.h"

#include <cmath>

#include "platform/scene/World.h"

namespace platform {
namespace {

struct Memory : System {
    Prefs::Values values;
    Prefs::Values changes;
};

template <class T>
T Get(std::string_view key, T fallback) {
    const Prefs::Values& values = World::Use<Memory>().values;
    const auto found = values.find(key);
    // The type must match exactly: an int that is read as a float gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Prefs::Value& value) {
    Memory& memory = World::Use<Memory>();
    const auto [entry, isNew] = memory.values.try_emplace(std::string{key});
    // A new entry starts out as a deleted key, so without the `isNew` test, deleting an unknown
    // key would go unrecorded.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    memory.changes[entry->first] = value;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float value = Get(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string Prefs::GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string{fallback});
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

void Prefs::Delete(std::string_view key) {
    // The key stays in the map with an empty value, so reads fall back and the deletion reaches
    // the host as a change.
    Set(key, {});
}

void Prefs::Load(Values stored) {
    // Bypasses Set, so stored values are not reported as changes.
    World::Use<Memory>().values = std::move(stored);
}

Prefs::Values Prefs::TakeChanges() {
    return std::exchange(World::Use<Memory>().changes, {});
}

}  // namespace platform
