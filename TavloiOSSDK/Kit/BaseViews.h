#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

/// What a page shows while it loads, when it has nothing to show, and behind its content.
struct BaseViewsProtocol {
    TypeSafeLoading loading;
    TypeSafeEmpty empty;
    TypeSafeBackground background;

    /// A template left out is a mistake, whose first error names the record that it takes.
    BaseViewsProtocol(TypeSafeLoading loading, TypeSafeEmpty empty = {}, TypeSafeBackground background = {})
        : loading(std::move(loading))
        , empty(std::move(empty))
        , background(std::move(background)) {}

    /// Leaving all three out is a mistake, told as the page's argument rather than as its first template.
    template <class Missing = BaseViewsProtocol>
    BaseViewsProtocol() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }
};

} // namespace tavlo
