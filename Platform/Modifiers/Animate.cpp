/*
 * Shows content with an animation set on the tree when a change counts. On a refresh the element
 * compares its new rule with the last one, then shows its content either plainly or within a scope
 * that holds the animation.
 */
#include "Platform/Modifiers/Animate.h"

#include "Platform/Tree/Internal/Primitive.h"
#include "Platform/Tree/Internal/ScopedValue.h"
#include "Platform/Tree/Internal/Tree.h"

namespace platform {
namespace {

struct Rule {
    std::optional<Animation> animation;
    /// Absent when every change counts.
    std::optional<AnyValue> trigger;
};

class AnimationElement final : public ModifierElement<Rule> {
public:
    using ModifierElement::ModifierElement;

private:
    void refresh() override {
        const auto& rule = value();
        // False on the first refresh, which has nothing to compare with. Later, a trigger that
        // goes from 3 to 3 doesn't count, and from 3 to 4 does.
        const bool applies = last_ && !(rule.trigger && last_->trigger && rule.trigger->equals(*last_->trigger));
        last_ = rule;
        if (!applies) return showContent();

        const ScopedValue scope(tree().animation, rule.animation);
        showContent();
        // Still within the scope, so that what was added fades in.
        announceBoxes();
    }

    std::optional<Rule> last_;
};

} // namespace

Modifier animation(std::optional<Animation> animation) {
    return makeModifier<AnimationElement>({animation, std::nullopt});
}

Modifier animationOfValue(const Animation& animation, AnyValue value) {
    return makeModifier<AnimationElement>({animation, std::move(value)});
}

} // namespace platform
