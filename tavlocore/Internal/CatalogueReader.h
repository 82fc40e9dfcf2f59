#pragma once

#include "Platform/Foundation/Url.h"
#include "tavlocore/Internal/Catalogue.h"
#include "tavlocore/Internal/JsonDocument.h"

#include <memory>

namespace tavlo {

/// Reads the format of Docs/catalogue.md, with addresses relative to `location`. Throws a `JsonError`. The document
/// read goes to `document`, since freeing a large one takes a while that the caller may spend later.
std::unique_ptr<Catalogue> readCatalogue(
    std::string_view json, const platform::Url& location, std::unique_ptr<JsonDocument>& document);

} // namespace tavlo
