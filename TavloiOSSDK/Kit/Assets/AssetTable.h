#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"

#include <optional>
#include <span>
#include <string_view>

namespace tavlo {

template <class Asset>
struct AssetEntry {
    Asset value{};
    std::string_view name{};
};

/// Every case of an asset enumeration with its asset name, in the order of the cases.
template <class Asset>
using AssetTable = std::span<const AssetEntry<Asset>>;

template <class Asset>
concept AssetEnumeration = requires(Asset asset) {
    { assetTable(asset) } -> std::same_as<AssetTable<Asset>>;
};

template <class Asset, std::size_t Count>
constexpr bool isInCaseOrder(const AssetEntry<Asset> (&table)[Count]) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (table[index].value != Asset(index)) return false;
    }
    return true;
}

/// The name under which a bundle holds the asset.
template <AssetEnumeration Asset>
std::string_view rawValue(Asset asset) {
    return assetTable(asset)[std::size_t(asset)].name;
}

/// The case with exactly that asset name.
template <AssetEnumeration Asset>
std::optional<Asset> fromRawValue(std::string_view name) {
    for (const auto& entry : assetTable(Asset{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

} // namespace tavlo
