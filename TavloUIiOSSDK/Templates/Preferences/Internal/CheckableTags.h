/*
 * Reads a checkable's id and name, with a fallback where the tag is missing. The checkable itself
 * must not be null.
 */
#pragma once

#include "tavlocore/Records/Tag.h"
#include "tavlocore/Ref.h"

namespace tavlo::ui {

// Checkables without a tag share one id, so a ForEach cannot tell them apart.
inline std::string idOf(const Ref<TavlocoreCheckableTag>& checkable) {
    return checkable->tag ? checkable->tag->id : "";
}

/// Empty for a tag without attributes.
inline std::string nameOf(const Ref<TavlocoreCheckableTag>& checkable) {
    return checkable->tag && checkable->tag->attributes ? checkable->tag->attributes->name : "";
}

} // namespace tavlo::ui
