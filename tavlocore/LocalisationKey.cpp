/*
 * Turns a key into its text on each request: a text of the running script wins over the one in the
 * resources, and the argument then replaces the placeholder.
 */
#include "tavlocore/LocalisationKey.h"

#include "tavlocore/Internal/Resources.h"
#include "tavlocore/Internal/Runtime.h"

namespace tavlo {

TavlocoreLocalisationKey::TavlocoreLocalisationKey(std::string_view name, std::int32_t count)
    : name_(name)
    , argument_(std::to_string(count))
    , isSingular_(count == 1) {}

TavlocoreLocalisationKey::TavlocoreLocalisationKey(std::string_view name, std::string argument)
    : name_(name)
    , argument_(std::move(argument)) {}

std::string TavlocoreLocalisationKey::localised() const {
    auto found = isSingular_ ? find(std::string(name_) + ".one") : std::nullopt;
    auto text = found ? std::move(*found) : find(name_).value_or("");
    if (const auto place = text.find("{}"); argument_ && place != std::string::npos) text.replace(place, 2, *argument_);
    return text;
}

// An empty script text still counts as found and hides the one in the resources. With neither
// script nor resources, nothing is found and localised() ends up empty.
std::optional<std::string> TavlocoreLocalisationKey::find(std::string_view name) {
    if (const auto* script = runtime().script) {
        if (const auto text = script->texts_.find(name); text != script->texts_.end()) return text->second;
    }
    return resources() ? resources()->string(name) : std::nullopt;
}

} // namespace tavlo
