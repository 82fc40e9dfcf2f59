#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

/// Why the checkout written as `text`, which resolves to `address` beside a catalogue in `folder`, cannot take the
/// basket: only an http or https address, or a file inside that folder, can. Absent when it can.
std::optional<std::string> checkoutProblem(std::string_view text, std::string_view address, std::string_view folder);

/// The checkout's address with `parameters` in place of any `products` and `total` that it has, before its fragment.
std::string withBasket(std::string_view checkout, std::string_view parameters);

} // namespace tavlo
