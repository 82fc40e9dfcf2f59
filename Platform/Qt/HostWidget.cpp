#include "Platform/Qt/HostWidget.h"

#include "Platform/Hosting/Host.h"
#include "Platform/Qt/Painting/SurfaceImage.h"
#include "Platform/Qt/Window/FramePacer.h"
#include "Platform/Qt/Window/KeyEvents.h"
#include "Platform/Qt/Window/NativeWindow.h"
#include "Platform/Qt/Window/PointerEvents.h"
#include "Platform/Qt/Window/QtEventLoop.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

struct HostWidget::Implementation {
    explicit Implementation(QWidget& owner)
        : widget(owner) {
        host.showEmbeddedContent(&window);
    }

    /// Tells whether the size or the density has changed, as it does on another screen.
    bool fitHost() {
        const std::pair current(widget.size(), widget.devicePixelRatio());
        if (std::exchange(metrics, current) == current) return false;
        host.resize({double(widget.width()), double(widget.height())}, current.second);
        return true;
    }

    void drawFrame() {
        fitHost();
        host.buildFrame();
        // A page that fills itself as it appears would otherwise flash its loading content for one frame.
        if (host.hasChanges()) host.buildFrame();
        const double point = 1 / widget.devicePixelRatio();
        for (const auto& area : host.paintFrame()) {
            const QRectF inPoints(area.left * point, area.top * point, area.width() * point, area.height() * point);
            widget.update(inPoints.toAlignedRect());
        }
        keys.followFocus();
        if (host.needsFrame()) pacer.request();
    }

    QWidget& widget;
    NativeWindow window{&widget};
    std::pair<QSize, double> metrics;
    FramePacer pacer{widget, [this] { drawFrame(); }};
    Host host{[this] { pacer.request(); }};
    KeyEvents keys{widget, host.keyboard()};
};

HostWidget::HostWidget(View content, QWidget* parent)
    : QWidget(parent)
    , implementation_(std::make_unique<Implementation>(*this)) {
    runMainQueueOnQt();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContent(std::move(content));
}

HostWidget::~HostWidget() {
    // Views that go send the widget events, which must find no half of an implementation.
    implementation_.reset();
}

void HostWidget::setContent(View content) {
    implementation_->host.setContent(std::move(content));
}

void HostWidget::setSafeArea(EdgeInsets insets) {
    implementation_->host.setSafeArea(insets);
}

QSize HostWidget::sizeHint() const {
    return {390, 844};
}

QVariant HostWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    const auto answer = implementation_ ? implementation_->keys.answer(query) : QVariant();
    return answer.isValid() ? answer : QWidget::inputMethodQuery(query);
}

bool HostWidget::event(QEvent* event) {
    if (!implementation_) return QWidget::event(event);
    auto& self = *implementation_;
    switch (event->type()) {
    case QEvent::Show:
        self.pacer.setRunning(true);
        self.drawFrame();
        break;
    case QEvent::Hide:
        self.pacer.setRunning(false);
        self.host.pointerCancel();
        break;
    case QEvent::Resize:
        if (isVisible()) self.drawFrame();
        break;
    default:
        if (isEnabled() && (deliverPointerEvent(*event, *this, self.host) || self.keys.deliver(*event))) return true;
    }
    return QWidget::event(event);
}

void HostWidget::paintEvent(QPaintEvent* /*event*/) {
    if (implementation_->fitHost()) implementation_->drawFrame();
    // The painter is clipped to the areas that have changed.
    QPainter painter(this);
    painter.drawImage(QPointF(), imageOf(implementation_->host.surface(), devicePixelRatio()));
}

} // namespace platform
