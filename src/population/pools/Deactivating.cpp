#include "population/pools/Deactivating.h"

void Deactivating::OnDisable() {
    countdown.Stop();
    time = 0;
}

// It always waits once, so the object is never switched off in the middle of being switched on.
Sequence Deactivating::CountDown() {
    do {
        time += Clock::Delta();
        co_await NextFrame();
    } while (time < lifetime);
    Owner().SetActive(false);
}
