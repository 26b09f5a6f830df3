#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Movement.h"
#include "platform/scene/System.h"

namespace platform {

/// Where the on-screen controls leave their state, by name, for Controls to read.
class ControlBoard final : public System {
public:
    struct ButtonState {
        int holders = 0;
        bool pressed = false;
        bool released = false;
    };

    ControlBoard();

    /// Stands until the same stick sets that axis again.
    void SetTilt(const Tracked& stick, const std::string& axis, float tilt);
    void AddDrag(const std::string& axis, float distance) { axes[axis].drag.Add(distance); }
    /// A hold that is not `fresh` does not count as a press.
    void Hold(const std::string& button, bool fresh);
    void Release(const std::string& button);

    float ReadAxis(std::string_view name) const;
    ButtonState ReadButton(std::string_view name) const;

private:
    struct Tilt {
        Ref<const Tracked> stick;
        float value = 0;
    };

    struct AxisState {
        std::vector<Tilt> tilts;
        Movement drag;
    };

    void BeginFrame();

    std::map<std::string, AxisState, std::less<>> axes;
    std::map<std::string, ButtonState, std::less<>> buttons;
};

}  // namespace platform
