#pragma once

#include "tavlocore/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

/// One text of strings.txt, with the count or the name that goes into it.
class TAVLO_API TavlocoreLocalisationKey {
public:
    /// `name` must outlive the key.
    explicit TavlocoreLocalisationKey(std::string_view name)
        : name_(name) {}
    TavlocoreLocalisationKey(std::string_view name, std::int32_t count);
    TavlocoreLocalisationKey(std::string_view name, std::string argument);

    /// The text with its count or name already in it; empty when there is none.
    std::string localised() const;

private:
    static std::optional<std::string> find(std::string_view name);

    std::string_view name_;
    std::optional<std::string> argument_;
    bool isSingular_ = false;
};

} // namespace tavlo
