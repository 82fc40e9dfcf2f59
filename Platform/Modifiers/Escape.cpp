#include "Platform/Modifiers/Escape.h"

#include "Platform/Tree/Internal/Focus.h"
#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

class EscapeBox final : public WrapperBox, public EscapeHandler {
public:
    using Props = Action;
    using WrapperBox::WrapperBox;

    void configure(const Action& action) { action_ = action; }

    bool escape() override {
        // A copy, in case the action takes the whole host away.
        const auto action = action_;
        if (action) action();
        return bool(action);
    }

private:
    Action action_;
};

} // namespace

Modifier onEscape(Action action) {
    return makeWrapper<EscapeBox>(std::move(action));
}

} // namespace platform
