#pragma once

/// The shell words that start the real game. It unloads the graphics driver as it ends, and the
/// leak checker would take all of that one's memory for lost.
inline constexpr const char* kRealProgram = "env ASAN_OPTIONS=detect_leaks=0 '" CORVANE_PROGRAM "'";

/// The same for the game that prints what it does in each frame.
inline constexpr const char* kWatchedProgram =
    "env ASAN_OPTIONS=detect_leaks=0 '" CORVANE_WATCHED "'";
