#pragma once

#include "Platform/Foundation/Url.h"
#include "tavlocore/Internal/Catalogue.h"

namespace tavlo {

/// Reads the format of Docs/catalogue.md, with addresses relative to `location`. Throws a `JsonError`.
std::unique_ptr<Catalogue> readCatalogue(std::string_view json, const platform::Url& location);

} // namespace tavlo
