#pragma once

#include "Platform/Tree/View.h"

#include <functional>
#include <string>

namespace platform {

class Navigator;

/// What a stack shows. It is built once, as it is opened, and kept while it is on its stack: a page that makes its
/// model as it is built would otherwise start afresh at every frame.
struct Page {
    /// For the bar above it.
    std::string title = {};
    View content = {};
    /// Measures taken from the window when the page was built are not followed. Such a page is built anew, with a
    /// fresh state, when it is in front and the window has taken another width.
    bool dependsOnWidth = false;
    /// In front of a sheet, the page draws over the whole window itself, with neither the sheet's panel nor its bar.
    bool coversWindow = false;
};

/// Builds a page, given what that page navigates with.
using PageBuilder = std::function<Page(const Navigator&)>;

} // namespace platform
