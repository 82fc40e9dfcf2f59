#pragma once

#include "Platform/Hosting/KeyRouter.h"

#include <QVariant>

class QKeyEvent;
class QWidget;

namespace platform {

/// Joins a widget's keys and input method to a host's keyboard.
class KeyEvents {
public:
    KeyEvents(QWidget& widget, KeyRouter& keyboard)
        : widget_(widget)
        , keyboard_(keyboard) {}

    /// Tells whether the event was used up.
    bool deliver(QEvent& event);
    /// Invalid when there is no answer.
    QVariant answer(Qt::InputMethodQuery query) const;
    /// Tells the input method what a frame has changed.
    void followFocus();

private:
    bool press(const QKeyEvent& event);

    QWidget& widget_;
    KeyRouter& keyboard_;
};

} // namespace platform
