#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// SDL takes a mouse button for held until it hears it let go, and ignores a press of a button
/// that it takes for held. It hears no release while the window is hidden, so after the game has
/// let go of everything, the first press on coming back would be lost. Until SDL hears those
/// buttons let go, they follow what the system says of them.
class UnheardButtons {
public:
    /// Buttons are numbered from 1, left, middle and right, and a set of them has bit n - 1 for n.
    using Button = std::uint8_t;
    using Set = std::uint32_t;
    /// What the game should be told: the button went down or up.
    using Feed = std::function<void(Button button, bool down)>;

    /// Everything was let go of. `sdlHeld` are the buttons that SDL takes for held now.
    void LetGo(Set sdlHeld);
    /// SDL reported the button.
    void Heard(Button button, bool down);
    /// Follows the buttons as the system has them. A button counts as pressed only once it has
    /// been seen up since, and only while the window has the keyboard and the pointer.
    void Follow(Set systemHeld, bool windowHasInput, const Feed& feed);
    /// Whether Follow has anything to do.
    bool IsWaiting() const { return unheard != 0; }

private:
    Set unheard = 0;
    Set fed = 0;  ///< Held, as the game was told.
    Set seenUp = 0;
};

}  // namespace platform
