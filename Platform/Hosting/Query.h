#pragma once

#include <memory>
#include <string>

namespace platform {

/// Names a view to the windowless host: `"Add"`, `textContaining("€").nth(2)`, `imageNamed("plus").near("Tomato")`.
struct Query {
    enum class Kind { text, textPart, imageName, imageNamePart };

    /// A view that shows exactly this text.
    Query(std::string text, Kind kind = Kind::text)
        : pattern(std::move(text))
        , kind(kind) {}
    Query(const char* text)
        : Query(std::string(text)) {}

    /// Among several matches, counted from 0 in drawing order.
    Query nth(std::size_t position) const {
        auto query = *this;
        query.index = position;
        return query;
    }

    /// Orders the matches by how closely they are related to `other`: those of its own row or card come first.
    Query near(Query other) const {
        auto query = *this;
        query.anchor = std::make_shared<const Query>(std::move(other));
        return query;
    }

    std::string pattern{};
    Kind kind{};
    std::size_t index = 0;
    std::shared_ptr<const Query> anchor{};
};

inline Query textContaining(std::string part) {
    return {std::move(part), Query::Kind::textPart};
}

inline Query imageNamed(std::string name) {
    return {std::move(name), Query::Kind::imageName};
}

/// A loaded picture is named after its address.
inline Query imageContaining(std::string part) {
    return {std::move(part), Query::Kind::imageNamePart};
}

} // namespace platform
