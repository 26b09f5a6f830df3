/*
 * Drives each slot from wanted to loaded, and on until its advert is taken, goes stale or is lost
 * with the network. `Tick` does the timing and then runs the answers that `Present` and the
 * derived networks put off with `Later`, so callers hear nothing until `Tick` runs.
 */
#include "platform/online/LocalAds.h"

#include "platform/core/Clock.h"

namespace platform {

void LocalAds::SetReachable(bool value) {
    reachable = value;
    if (reachable) return;
    for (auto& [slot, item] : stock) {
        if (!item.loaded) continue;
        item.loaded = false;
        OnStale(slot);
        // It comes again once the network can be reached.
        item.wanted = true;
        // Negative means that the load has not begun; `Tick` sets the time in the first frame that
        // may load.
        item.since = -1;
    }
}

void LocalAds::Tick() {
    const float now = Clock::RealNow();
    for (auto& [slot, item] : stock) {
        // A load first seen at real time 10 is in stock from 10.5 and stale 1800 seconds after it
        // came. A stale slot is not wanted again until somebody calls `Load`.
        if (item.loaded && now - item.since >= kStaleSeconds) {
            item.loaded = false;
            OnStale(slot);
        } else if (item.wanted && reachable && trouble != AdTrouble::Unready) {
            if (item.since < 0) item.since = now;
            if (now - item.since < kLoadSeconds) continue;
            item.wanted = false;
            item.loaded = true;
            item.since = now;
            OnLoaded(slot);
        }
    }
    // A call may ask for more.
    std::vector<std::function<void()>> due;
    // Calls added while these run land in the emptied list and wait for the next tick, so the
    // loop's own vector never changes under it.
    due.swap(later);
    for (const auto& call : due) call();
}

void LocalAds::Load(const std::string& slot, AdKind kind) {
    Stock& item = stock[slot];
    item.kind = kind;
    if (item.loaded || item.wanted) return;
    item.wanted = true;
    item.since = -1;
}

bool LocalAds::Has(const std::string& slot) const {
    const auto found = stock.find(slot);
    return found != stock.end() && found->second.loaded;
}

AdKind LocalAds::KindOf(const std::string& slot) const {
    const auto found = stock.find(slot);
    return found == stock.end() ? AdKind::Interstitial : found->second.kind;
}

bool LocalAds::Take(const std::string& slot) {
    if (!Has(slot)) return false;
    stock[slot].loaded = false;
    return true;
}

void LocalAds::Present(AdKind kind, const std::function<void(AdEnd)>& ended) {
    const auto answer = [this, ended](AdEnd end) {
        if (ended) Later([ended, end] { ended(end); });
    };
    if (trouble == AdTrouble::Fails || showing || !screen) return answer(AdEnd::Failed);
    if (trouble == AdTrouble::Skips) return answer(AdEnd::Skipped);
    showing = true;
    // Settled as the card opens: a change of trouble while it is up does not alter whether this
    // advert answers.
    const bool answers = trouble != AdTrouble::NeverAnswers;
    screen->Open(kind, [this, answers, answer](AdEnd end) {
        // Cleared even when no answer follows, or every later advert would fail as if a card were
        // still up.
        showing = false;
        if (answers) answer(end);
    });
}

void LocalAds::Later(std::function<void()> call) {
    later.push_back(std::move(call));
}

}  // namespace platform
