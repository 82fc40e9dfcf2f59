#pragma once

#include <chrono>

namespace platform {

/// A box whose content comes from an engine that runs in real time: a web page or a film.
/// It starts its engine only once `Window::showsEmbeddedContent`.
class Embedded {
public:
    /// Whether the content is there, or will never come.
    virtual bool isReady() const = 0;

protected:
    ~Embedded() = default;
};

/// Lets the engines work for `duration`, where no event loop does.
void runEngines(std::chrono::milliseconds duration);

} // namespace platform
