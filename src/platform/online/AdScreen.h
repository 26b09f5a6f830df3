#pragma once

#include <functional>

namespace platform {

enum class AdKind {
    Interstitial,
    /// Pays the player for watching to the end.
    Rewarded,
};

/// How a showing ended.
enum class AdEnd { Failed, Skipped, Finished };

/// Where the local advert networks put their cards. The program draws them, in its own look.
class AdScreen {
public:
    virtual ~AdScreen() = default;

    /// Puts a card up over everything. `ended` is called once, when the player has closed it,
    /// skipped it or watched it to its end.
    virtual void Open(AdKind kind, std::function<void(AdEnd)> ended) = 0;
};

}  // namespace platform
