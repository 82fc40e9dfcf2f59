#pragma once

#include "Example/App/Tab.h"

namespace example {

/// A template of the app's own around a ready-made tab control: it turns to `FirstTab` when it first comes on screen.
template <class Control, auto FirstTab>
class StartingOn {
public:
    View content(const auto& params) const {
        const auto turn = [selection = params.selection, hasTurned = hasTurned_] {
            if (!std::exchange(*hasTurned, true)) selection.set(FirstTab);
        };
        return Control().content(params) | onAppear(turn);
    }

private:
    std::shared_ptr<bool> hasTurned_ = std::make_shared<bool>(false);
};

} // namespace example
