#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {

/// The graphics card's copies of meshes or textures: made on first use, refreshed by
/// `Copy::Upload` when the source's version changes, and dropped once the source is gone.
template <class Source, class Copy>
class CopyCache {
public:
    Copy& Get(const std::shared_ptr<const Source>& source) {
        Entry& entry = entries[source.get()];
        if (entry.source.expired()) {
            // New, or left behind by an earlier source at the same address.
            if (entry.version) entry = Entry{};
            entry.source = source;
        }
        if (entry.version != source->version) {
            entry.copy.Upload(*source);
            entry.version = source->version;
        }
        return entry.copy;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& pair) { return pair.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::optional<int> version;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace platform
