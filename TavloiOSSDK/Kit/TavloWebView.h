#pragma once

#include "Platform/Views/WebView.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo {

/// One web page. It loads when the address changes, so a redraw keeps what the shopper has entered.
struct TavloWebView {
    Url url;

    View body() const { return WebView(url); }
};

} // namespace tavlo
