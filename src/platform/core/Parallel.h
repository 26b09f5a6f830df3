#pragma once

#include <functional>

namespace platform {

/// Runs `work(0)` to `work(count - 1)` spread over the cores, and returns when all are done. The
/// work must be pure: it touches no object, no Ref and not the generator of the rules.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace platform
