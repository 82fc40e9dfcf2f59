#pragma once

#include "Platform/Foundation/Bundle.h"

namespace tavlo {

/// The core's texts, colours and pictures. Absent when the library was installed without them.
inline const std::optional<platform::Bundle>& resources() {
    static const auto bundle = [] {
        const auto framework = platform::Bundle::withIdentifier("tavlocore");
        return framework ? framework->nested("TavloCore:tavlocore") : std::nullopt;
    }();
    return bundle;
}

} // namespace tavlo
