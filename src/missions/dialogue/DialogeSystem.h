#pragma once

#include <memory>

#include "game/Prelude.h"
#include "missions/dialogue/Dialoge.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// The dialogue box of the city: it slides up, types one page after another, turns a page at each
/// tap, and runs the dialogue's end action after the last. It waits on real time and leaves the
/// time scale alone.
class DialogeSystem : public Component {
public:
    static inline Ref<DialogeSystem> inst;

    std::shared_ptr<const Dialoge> currentDialoge;
    /// On the box's object, with the states "Up", "Down" and "Ding".
    Ref<Animator> dialogeUI;
    Ref<Text> nameNPS;
    Ref<Text> textDialoge;
    Ref<Image> portrait;
    SoundClipPtr ringPhone;
    /// Tells the player to tap for the next page.
    Ref<Object> arrow;
    /// Seconds between typed characters.
    float timeNext = 0.05f;

    /// Replaces any dialogue on screen, and starts from its first page.
    void StartDialoge(std::shared_ptr<const Dialoge> dial);
    /// The box's full-screen tap area.
    void TouchScreen();

    void OnCreate() override { inst = this; }
    void OnDestroy() override;

private:
    const Dialoge::Page& CurrentPage() const { return currentDialoge->pages[currentMsg]; }
    void ShowSpeaker();
    void Run(SequenceHandle& handle, Sequence sequence);
    void StopAll();

    Sequence StartDialogeIE();
    Sequence AnimateText();
    Sequence Ding();
    Sequence EndDialoge();
    Sequence CantTouchThis();

    int currentMsg = 0;
    bool canTouch = false;
    bool done = false;
    SequenceHandle opening;
    SequenceHandle typing;
    SequenceHandle ringing;
    SequenceHandle ending;
    SequenceHandle touchDelay;
};

}  // namespace Corvane
