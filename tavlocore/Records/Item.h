#pragma once

#include <optional>
#include <string>

namespace tavlo {

struct TavlocoreItemAttributes {
    std::string name{};
    std::optional<std::string> brand{};
    std::optional<std::string> image{};
    /// The pack, in the unit by which prices are compared: "0.5" and "kg".
    std::optional<std::string> capacityVolume{};
    std::optional<std::string> capacityUnit{};
    /// Of one pack.
    std::optional<double> unitPrice{};
    std::string ean{};
    bool isSponsored = false;
};

/// A product of the retailer.
struct TavlocoreItem {
    std::string id{};
    std::optional<TavlocoreItemAttributes> attributes{};
    /// The pack as people say it: "500 g".
    std::string capacityCombined{};
};

} // namespace tavlo
