#pragma once

#include "tavlocore/Ref.h"

namespace tavlo {

/// A record that is made when it is asked for, and is the same one for as long as anybody holds it. So a large
/// catalogue keeps only the records that its pages show.
template <class T>
class MadeOnDemand {
public:
    template <class Make>
    Ref<T> get(Make make) const {
        if (auto held = held_.lock()) return held;
        // An allocation of its own, which goes with its last holder, as the one of `make_shared` would not.
        Ref<T> made(new T(make()));
        held_ = made;
        return made;
    }

private:
    mutable std::weak_ptr<const T> held_;
};

} // namespace tavlo
