#include "Platform/Qt/HostWidget.h"

#include "Platform/Hosting/Host.h"
#include "Platform/Qt/Window/FramePacer.h"
#include "Platform/Qt/Window/KeyEvents.h"
#include "Platform/Qt/Window/NativeWindow.h"
#include "Platform/Qt/Window/PointerEvents.h"
#include "Platform/Qt/Window/QtEventLoop.h"
#include "Platform/Qt/Window/StorePixels.h"
#include "Platform/Rendering/Surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {
namespace {

/// Where the pixels of the frame painted last are kept.
enum class Keeper { none, backingStore, ownImage };

} // namespace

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
        for (const auto& area : host.planFrame()) {
            const QRectF inPoints(area.left * point, area.top * point, area.width() * point, area.height() * point);
            requested += inPoints.toAlignedRect();
            widget.update(inPoints.toAlignedRect());
        }
        keys.followFocus();
        if (host.needsFrame()) pacer.request();
    }

    /// Paints the frame planned last straight into the window's pixels where it can, and otherwise through an image
    /// of its own. Qt keeps the window's pixels, and asks for more than was planned only where it has lost them.
    void paint(QPainter& painter, const QRegion& region) {
        const auto bounds = host.surface().bounds();
        const auto store = storePixelsUnder(painter, widget, bounds);
        const auto keeper = store ? Keeper::backingStore : Keeper::ownImage;
        std::vector<PixelRect> lost;
        if (std::exchange(kept, keeper) != keeper) {
            lost.push_back(bounds);
        } else if (store) {
            lost = inPixels(region - requested, bounds);
        }
        requested = {};
        if (store) {
            host.paintPlanned(store->topLeft, store->rowStep, lost);
            return;
        }
        if (ownImage.size() != QSize(bounds.width(), bounds.height())) {
            ownImage = QImage(bounds.width(), bounds.height(), QImage::Format_RGB32);
            lost = {bounds};
        }
        host.paintPlanned(reinterpret_cast<std::uint32_t*>(ownImage.bits()), ownImage.bytesPerLine() / 4, lost);
        ownImage.setDevicePixelRatio(widget.devicePixelRatio());
        painter.drawImage(QPointF(), ownImage);
    }

    std::vector<PixelRect> inPixels(const QRegion& region, PixelRect bounds) const {
        const double scale = widget.devicePixelRatio();
        std::vector<PixelRect> areas;
        for (const QRect& rect : region) {
            const PixelRect area{int(std::floor(rect.left() * scale)), int(std::floor(rect.top() * scale)),
                int(std::ceil((rect.right() + 1) * scale)), int(std::ceil((rect.bottom() + 1) * scale))};
            if (!area.intersection(bounds).isEmpty()) areas.push_back(area.intersection(bounds));
        }
        return areas;
    }

    QWidget& widget;
    /// In points, since the last paint.
    QRegion requested;
    Keeper kept = Keeper::none;
    QImage ownImage;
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

bool HostWidget::hasChanges() const {
    return implementation_->host.hasChanges();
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

void HostWidget::paintEvent(QPaintEvent* event) {
    if (implementation_->fitHost()) implementation_->drawFrame();
    QPainter painter(this);
    implementation_->paint(painter, event->region());
}

} // namespace platform
