#pragma once

#include "TavloiOSSDK/Kit/Callback.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "TavloiOSSDK/Kit/Shared.h"

namespace tavlo {

/// A template draws one visual piece from its parameter record: `View content(const Record&) const`.
template <class T, class Record>
concept Template = requires(const T& candidate, const Record& params) {
    { candidate.content(params) } -> std::convertible_to<View>;
};

// Never defined: a mistake names one of them, and so its first error says what to write.
template <class ContentSignature>
struct slot_needs_a_template_with_content;
template <class ContentSignature>
struct slot_left_out_needs_a_template_with_content;

/// A place in a page that the host fills with any template for `Record`. A slot is never empty.
template <class Record>
class Slot {
public:
    /// Keeps a copy of the template.
    template <class T>
        requires(!std::same_as<T, Slot>) && Template<T, Record>
    Slot(T value)
        : Slot(std::make_shared<const T>(std::move(value))) {}

    /// Shares the template, whose overrides count.
    template <Template<Record> T>
    Slot(std::shared_ptr<T> object)
        : template_(std::move(object))
        , draw_([](std::shared_ptr<const void> erased, Record params) -> View {
            return Drawing<T>{std::static_pointer_cast<const T>(std::move(erased)), std::move(params)};
        }) {}

    /// Anything else is a mistake, told in the host's words rather than as a failed conversion.
    template <class T>
        requires(!std::same_as<T, Slot>) && (!Template<T, Record>)
    Slot(T /*notATemplate*/) {
        slot_needs_a_template_with_content<View(const Record&) const>{};
    }
    template <class Missing = Record>
    Slot() {
        slot_left_out_needs_a_template_with_content<View(const Missing&) const>{};
    }

    /// The template runs as a body of its own, so that a binding which it reads rebuilds it and not the page.
    View content(Record params) const { return draw_(template_, std::move(params)); }

private:
    template <class T>
    struct Drawing {
        std::shared_ptr<const T> drawer{};
        Record params{};

        View body() const { return drawer->content(params); }
    };

    std::shared_ptr<const void> template_;
    View (*draw_)(std::shared_ptr<const void>, Record) = nullptr;
};

} // namespace tavlo
