#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

/// An http or https address, with no space or control character in it.
inline bool IsWebAddress(std::string_view address) {
    const bool isWeb = (address.starts_with("http://") || address.starts_with("https://")) &&
                       !address.ends_with("://");
    return isWeb &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace platform
