#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/online/AdScreen.h"

namespace platform {

/// The ways in which a local network lets the program down, to try it against each.
enum class AdTrouble {
    None,
    Unready,       ///< Never has an advert loaded.
    Fails,         ///< Has adverts, but none of them starts.
    Skips,         ///< Ends every advert at once, unwatched.
    NeverAnswers,  ///< Shows its adverts, but never tells how they ended.
};

/// What the three local networks share: a stock of adverts loaded for their slots (a placement,
/// zone or location, each of one kind), and the card that shows one. Adverts load only while the
/// network is reachable, and are dropped when it is not.
class LocalAds {
public:
    /// From a request to a loaded advert, in real time.
    static constexpr float kLoadSeconds = 0.5f;
    /// A loaded advert that nobody shows for this long is stale, and goes.
    static constexpr float kStaleSeconds = 30 * 60;

    virtual ~LocalAds() = default;

    /// From the program's connectivity check.
    void SetReachable(bool value);
    bool IsReachable() const { return reachable; }
    void SetTrouble(AdTrouble value) { trouble = value; }
    AdTrouble Trouble() const { return trouble; }
    /// Without a screen nothing can be shown.
    void SetScreen(AdScreen* value) { screen = value; }
    /// A card of this network is up.
    bool IsShowing() const { return showing; }

    /// Moves the loads and the answers on, once a frame.
    void Tick();

protected:
    /// Several requests for a slot load one advert.
    void Load(const std::string& slot, AdKind kind);
    bool Has(const std::string& slot) const;
    AdKind KindOf(const std::string& slot) const;
    /// Takes the slot's advert out of stock, if it has one.
    bool Take(const std::string& slot);
    /// Shows a card, and tells `ended` how it went, as the trouble allows. `ended` always hears
    /// later than this call.
    void Present(AdKind kind, const std::function<void(AdEnd)>& ended);
    /// Runs `call` at the next tick.
    void Later(std::function<void()> call);

    virtual void OnLoaded(const std::string& /*slot*/) {}
    virtual void OnStale(const std::string& /*slot*/) {}

private:
    struct Stock {
        AdKind kind = AdKind::Interstitial;
        bool wanted = false;
        bool loaded = false;
        /// Real time at which the load began, or the advert came.
        float since = -1;
    };

    std::map<std::string, Stock, std::less<>> stock;
    std::vector<std::function<void()>> later;
    AdScreen* screen = nullptr;
    AdTrouble trouble = AdTrouble::None;
    bool reachable = false;
    bool showing = false;
};

}  // namespace platform
