#pragma once

#include "Platform/Tree/Internal/Environment.h"
#include "Platform/Tree/Internal/Primitive.h"

namespace platform {

template <class Edit>
class EnvironmentElement final : public ModifierElement<Edit> {
public:
    explicit EnvironmentElement(Element* parent)
        : ModifierElement<Edit>(parent) {
        this->provide(environment_);
    }

    /// The content may read the environment as it goes.
    ~EnvironmentElement() override { this->clearContent(); }

private:
    void refresh() override {
        environmentChanged();
        this->showContent();
    }

    void environmentChanged() override {
        auto edited = this->inheritedEnvironment();
        this->value()(edited);
        if (edited == environment_) return;
        environment_ = std::move(edited);
        Element::environmentChanged();
    }

    Environment environment_;
};

/// A modifier whose content inherits the environment as `edit` leaves it.
template <std::invocable<Environment&> Edit>
Modifier editEnvironment(Edit edit) {
    return makeModifier<EnvironmentElement<Edit>>(std::move(edit));
}

} // namespace platform
