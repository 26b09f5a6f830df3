#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The pictures of the interface's atlas. They are white, to be tinted, unless noted.
enum class Icon {
    // What the hero does
    Fire,
    Aim,
    Run,
    Crouch,
    Climb,
    Reload,
    Rope,
    Kick,
    Jetpack,
    Boost,
    Leave,
    Stick,
    Look,
    Up,
    Down,
    Left,
    Right,
    Taxi,
    Crate,
    Horn,
    Stopwatch,

    // What he has
    Heart,
    Shield,
    Bolt,
    Star,
    Lock,
    Skull,
    Coin,   ///< In colour.
    Coins,  ///< In colour.
    Chest,  ///< In colour.
    Shirt,
    Tank,

    // Menus
    Play,
    Pause,
    Map,
    Gear,
    Help,
    Info,
    Home,
    Power,
    Check,
    Cross,
    Plus,
    Minus,
    Gift,
    Video,
    Flag,
    Privacy,
    Spinner,
    Music,
    Speaker,
    Picture,
    Eye,
    Car,
    People,
    Keyboard,
    Mouse,
    Finger,
    Phone,
    Trophy,
    Podium,
    Bag,

    // What panels and controls are made of
    RoundedBox,
    SoftBox,
    Disc,
    Ring,
    Glow,
    ControlFace,  ///< In colour: smoked glass in a pale rim.
};

inline constexpr int kIconCount = static_cast<int>(Icon::ControlFace) + 1;

/// The corner radius of the two boxes, in pixels of the atlas.
inline constexpr float kBoxCornerPixels = 48;

/// The atlas is painted once, on whichever thread asks first.
Sprite IconSprite(Icon icon);

}  // namespace content
