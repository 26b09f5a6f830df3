#include "platform/core/Ref.h"

namespace platform {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    ticket = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!ticket.IsValid()) return;
    // A slot whose count has run out is retired, so that no old handle can come back to life.
    if (++generations[ticket.slot] != 0) freeSlots.push_back(ticket.slot);
    ticket = {};
}

}  // namespace platform
