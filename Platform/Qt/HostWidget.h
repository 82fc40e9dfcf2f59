#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Tree/View.h"

#include <QWidget>

class QApplication;

namespace platform {

/// To be called before the application object is made. Without it web views stay blank.
PLATFORM_API void prepareApplication();

/// Views in a widget, which may be a window or stand anywhere in one. A point is one of Qt's device-independent pixels.
/// From the first such widget on, the main queue runs in real time, on Qt's event loop.
/// Keys that no view takes go on to the parent widget. Programs that use it link `Tavlo::Widget`.
class PLATFORM_API HostWidget : public QWidget {
public:
    explicit HostWidget(View content = {}, QWidget* parent = nullptr);
    ~HostWidget() override;

    void setContent(View content);
    void setSafeArea(EdgeInsets insets);
    /// Whether a write or some input waits for a frame. Once a frame is painted without, it shows all there is.
    bool hasChanges() const;

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};

/// A program's Qt application, made ready for the kit, for a program whose one window shows the kit's views.
/// Make it first thing in `main`, before the catalogue is loaded.
class PLATFORM_API HostApplication {
public:
    HostApplication(int& argc, char** argv);
    ~HostApplication();

    /// Shows `content` in a window, and runs until the window is closed. Returns the program's exit code.
    int run(View content) const;

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace platform
