/*
 * Checks that references and event listeners notice when their target dies, and that a raise copes
 * with changes made by its own listeners. Ear records what it hears in order, so one string shows
 * who was called and when.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"

namespace platform {
namespace {

struct Ear : Tracked {
    std::string heard;

    void Hear(char sound) { heard += sound; }
    void Echo(char) { heard += '~'; }
};

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto ear = std::make_unique<Ear>();
    const Ref<Ear> ref = *ear;
    EXPECT_TRUE(ref);
    ear = nullptr;
    // May be given the slot that the first ear left, which must not bring the old reference back
    // to life.
    const Ear successor;
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == Ref<Ear>{});
    EXPECT_THROW(*ref, EmptyRefError);
}

TEST(Event, HoldsAListenerOnceInOrderAndDropsItWithItsOwner) {
    Event<char> event;
    Ear ear;
    auto shortLived = std::make_unique<Ear>();
    event.Add(*shortLived, &Ear::Hear);
    event.Add(ear, &Ear::Hear);
    event.Add(ear, &Ear::Echo);
    // Already listening, so this adds nothing: 'a' is heard once, before the echo.
    event.Add(ear, &Ear::Hear);
    shortLived = nullptr;
    event.Raise('a');
    event.Remove(ear, &Ear::Echo);
    event.Raise('b');
    EXPECT_EQ(ear.heard, "a~b");
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Event, MayBeChangedOrDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<char>>();
    Ear meddler;
    Ear removed;
    Ear added;
    // On 'a' it removes a listener before its turn and adds one that must wait for the next raise.
    // On 'b' it destroys the event, and the added listener still hears that sound.
    event->Add(meddler, [&](char sound) {
        if (sound == 'b') return event.reset();
        event->RemoveAll(removed);
        event->Add(added, &Ear::Hear);
    });
    event->Add(removed, &Ear::Hear);
    event->Raise('a');
    event->Raise('b');
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(added.heard, "b");
}

}  // namespace
}  // namespace platform
