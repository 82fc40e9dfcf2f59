#pragma once

#include "Example/App/Tab.h"

namespace example {

/// What the order button does with the address that it is given: asks the shopper, over the basket, whether to go on
/// to the retailer's checkout, and shows that page.
std::function<void(const std::string& address)> handsOver(const Navigator& navigator);

} // namespace example
