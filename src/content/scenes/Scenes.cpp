#include "content/scenes/Scenes.h"

namespace content {

void StartGame() {
    Scenes::Define({});
}

}  // namespace content
