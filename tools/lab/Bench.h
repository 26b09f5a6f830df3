#pragma once

#include <string>
#include <vector>

namespace lab {

std::vector<std::string> BenchScenarios();
/// Runs the real game and prints one JSON object with the times of its samples and the most memory
/// that it held. Drawn frames are timed to completion.
void RunBench(const std::string& scenario);

}  // namespace lab
