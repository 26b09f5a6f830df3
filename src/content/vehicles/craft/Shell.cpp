/*
 * Joins each pair of neighbouring frames with a row of four-cornered panels.
 */
#include "content/vehicles/craft/Shell.h"

namespace content {

std::vector<ShellPanel> PanelsOver(std::span<const ShellFrame> frames) {
    const auto at = [frames](int frame, int point) {
        return Vec3{frames[frame].outline[point], frames[frame].z};
    };
    std::vector<ShellPanel> panels;
    // Five frames of nine points give 4 * 8 = 32 panels, and fewer than two frames give none. The
    // next frame is read with this frame's indices, so its outline must not be shorter.
    for (int bay = 0; bay + 1 < std::ssize(frames); ++bay) {
        for (int strip = 0; strip + 1 < std::ssize(frames[bay].outline); ++strip) {
            panels.push_back(
                {bay,
                 strip,
                 {at(bay, strip), at(bay, strip + 1), at(bay + 1, strip + 1), at(bay + 1, strip)}});
        }
    }
    return panels;
}

}  // namespace content
