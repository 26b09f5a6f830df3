/*
 * Plays a dialogue as a chain of sequences: the opening, a ring where the page asks for one, the
 * typing, and after the last page the ending. `canTouch` decides whether a tap counts, and `done`
 * whether it completes the page being typed or turns to the next. Each kind of sequence has its
 * own handle, so one can start the next without stopping itself.
 */
#include "missions/dialogue/DialogeSystem.h"

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvane {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kTapDelaySeconds = 0.05f;
constexpr float kRingSeconds = 0.4f;
constexpr float kRingVolume = 0.9f;
constexpr float kCloseSeconds = 0.5f;
/// Every page starts indented.
constexpr std::string_view kIndent = "    ";

/// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
    // The lead byte tells the length: 0xE4 starts a character of three bytes. A stray continuation
    // byte such as 0x80 counts as one, so the typing still moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void TypingSound(bool on) {
    if (AudioManager::inst) AudioManager::inst->TextAudio(on);
}

void ClickSound() {
    if (AudioManager::inst) AudioManager::inst->Click();
}

}  // namespace

void DialogeSystem::StartDialoge(std::shared_ptr<const Dialoge> dial) {
    if (!dial || dial->pages.empty()) {
        Log::Error("A dialogue without pages cannot open");
        return;
    }
    // Must come before the exchange, because the sequences read `currentDialoge`; an old ending
    // would also close the box on the new dialogue.
    StopAll();
    currentDialoge = std::move(dial);
    currentMsg = 0;
    ShowSpeaker();
    canTouch = false;
    Run(opening, StartDialogeIE());
}

void DialogeSystem::TouchScreen() {
    if (!canTouch || !currentDialoge) return;
    // Shut until a delay has passed, so that one quick double tap does not both complete a page
    // and turn it.
    canTouch = false;
    ClickSound();
    if (!done) {
        // A stopped typing never reaches its own last lines, so the sound, the arrow and `done`
        // are settled here.
        typing.Stop();
        TypingSound(false);
        textDialoge->SetText(std::string(kIndent) + CurrentPage().text);
        done = true;
        Show(arrow);
    } else {
        Hide(arrow);
        ++currentMsg;
        if (currentMsg >= std::ssize(currentDialoge->pages)) {
            dialogeUI->Play("Down");
            Run(ending, EndDialoge());
            // Leaves `canTouch` false, so taps are ignored while the box closes and `currentMsg`
            // stands past the last page.
            return;
        }
        ShowSpeaker();
        if (CurrentPage().anim) {
            Run(ringing, Ding());
            // `Ding` opens the screen to taps itself, after the ring; the short delay below would
            // do so too early.
            return;
        }
        Run(typing, AnimateText());
    }
    Run(touchDelay, CantTouchThis());
}

void DialogeSystem::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void DialogeSystem::ShowSpeaker() {
    const Dialoge::Page& page = CurrentPage();
    nameNPS->SetText(page.nameNPS);
    textDialoge->SetText("");
    // An index outside the list leaves the previous portrait standing.
    if (page.idSprite >= 0 && page.idSprite < std::ssize(currentDialoge->portraits)) {
        portrait->SetSprite(currentDialoge->portraits[page.idSprite]);
    }
}

void DialogeSystem::Run(SequenceHandle& handle, Sequence sequence) {
    handle.Stop();
    handle = Start(std::move(sequence));
}

void DialogeSystem::StopAll() {
    for (SequenceHandle* handle : {&opening, &typing, &ringing, &ending, &touchDelay}) {
        handle->Stop();
    }
    // Typing cut off halfway would leave its sound on.
    TypingSound(false);
}

Sequence DialogeSystem::StartDialogeIE() {
    dialogeUI->Owner().SetActive(true);
    dialogeUI->Play("Up");
    co_await RealSeconds(kOpenSeconds);
    if (CurrentPage().anim) {
        Run(ringing, Ding());
        co_return;
    }
    Run(typing, AnimateText());
    co_await RealSeconds(kTapDelaySeconds);
    canTouch = true;
}

Sequence DialogeSystem::AnimateText() {
    TypingSound(true);
    done = false;
    std::string shown(kIndent);
    textDialoge->SetText(shown);
    // A copy, so that the page may change under a typing that was stopped.
    const std::string text = CurrentPage().text;
    for (std::size_t at = 0; at < text.size();) {
        // The `min` keeps a character cut off at the end of the text within bounds: three bytes
        // announced with two left take two.
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        shown.append(text, at, length);
        at += length;
        textDialoge->SetText(shown);
        co_await RealSeconds(timeNext);
    }
    Show(arrow);
    done = true;
    TypingSound(false);
}

Sequence DialogeSystem::Ding() {
    dialogeUI->Play("Ding");
    if (AudioManager::inst) AudioManager::inst->ActionSound(ringPhone, kRingVolume);
    co_await RealSeconds(kRingSeconds);
    Run(typing, AnimateText());
    co_await RealSeconds(kTapDelaySeconds);
    canTouch = true;
}

Sequence DialogeSystem::EndDialoge() {
    co_await RealSeconds(kCloseSeconds);
    // Runs while the box is still active; hiding it comes after.
    if (currentDialoge->endDial) currentDialoge->endDial->Something();
    dialogeUI->Owner().SetActive(false);
}

Sequence DialogeSystem::CantTouchThis() {
    co_await RealSeconds(kTapDelaySeconds);
    canTouch = true;
}

}  // namespace Corvane
