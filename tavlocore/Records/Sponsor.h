/*
 * Plain records for a sponsor and for the blocks of content shown about it, with optional parts
 * for whatever the data lacks.
 */
#pragma once

#include "tavlocore/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavlo {

struct TavlocoreSponsorAttributes {
    std::string name{};
    std::string logoUrl{};
};

struct TavlocoreSponsor {
    std::string id{};
    std::optional<TavlocoreSponsorAttributes> attributes{};
};

struct TavlocoreSponsorBlockAttributes {
    std::optional<std::string> content{};
    std::optional<std::string> pictureUrl{};
    std::optional<std::string> videoUrl{};
    std::int32_t position = 0;
};

struct TavlocoreSponsorBlockType {
    /// The kind of block, such as "small_title".
    std::string id{};
};

// The pointer is null when the type is absent, even if the relation itself is there.
struct TavlocoreSponsorBlockTypeRelation {
    Ref<TavlocoreSponsorBlockType> data{};
};

struct TavlocoreSponsorBlockRelationships {
    std::optional<TavlocoreSponsorBlockTypeRelation> sponsorBlockType{};
};

// To read its kind, check relationships, then sponsorBlockType, then data, before using the id.
struct TavlocoreSponsorBlock {
    std::string id{};
    std::optional<TavlocoreSponsorBlockAttributes> attributes{};
    std::optional<TavlocoreSponsorBlockRelationships> relationships{};
};

} // namespace tavlo
