#pragma once

/// The vocabulary of every rule and all content: maths, time, objects, handles, events, sequences.

#include "game/Layers.h"
#include "platform/Fwd.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"

// The game is written in these words throughout, so it takes them unqualified.
using namespace platform;
