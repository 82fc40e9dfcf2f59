#pragma once

namespace tavlo {

/// Whether a list of options takes several choices or one.
enum class TypeOfInput {
    checkbox,
    radioButton,
};

} // namespace tavlo
