#include "Example/Features/Details.h"

namespace example {

Page recipeDetailsPage(const Navigator&, const std::string&) {
    return {};
}
Page plannedRecipePage(const Navigator&, const std::string&) {
    return {};
}
StartScreens detailsScreens() {
    return {};
}

} // namespace example
