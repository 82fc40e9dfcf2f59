#include "Platform/Qt/HostWidget.h"

#include "Platform/Hosting/Host.h"
#include "Platform/Qt/Geometry.h"
#include "Platform/Qt/Window/FramePacer.h"
#include "Platform/Qt/Window/KeyEvents.h"
#include "Platform/Qt/Window/NativeWindow.h"
#include "Platform/Qt/Window/PointerEvents.h"
#include "Platform/Qt/Window/QtEventLoop.h"
#include "Platform/Qt/Window/StorePixels.h"
#include "Platform/Rendering/Surface.h"

#include <QApplication>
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
        const double point = 1 / metrics.second;
        auto areas = host.planFrame();
        scrollStore();
        // Qt shows what it moved, and the rest of the destination is painted.
        if (!movedInStore.isEmpty()) {
            areas.pop_back();
            const auto destination = host.plannedMove().destination;
            for (const auto& band : bandsAround(movedInStore.intersection(destination), destination)) {
                if (!band.isEmpty()) areas.push_back(band);
            }
        }
        planned = areas;
        QRegion region;
        for (const auto& area : areas) {
            const QRectF inPoints(area.left * point, area.top * point, area.width() * point, area.height() * point);
            region += inPoints.toAlignedRect();
        }
        requested += region;
        // Painted now rather than at Qt's next turn of its loop, which a frame would otherwise wait for and pay.
        if (!region.isEmpty()) widget.repaint(region);
        keys.followFocus();
        if (host.needsFrame()) pacer.request();
    }

    /// Lets Qt move the pixels that the plan moves, over those that the last paint left in its backing store.
    void scrollStore() {
        if (!std::exchange(movedInStore, {}).isEmpty()) {
            // The plan that Qt moved them for was never painted, and the store shows neither frame.
            kept = Keeper::none;
            widget.update();
            return;
        }
        if (unmovedScrolls < unmovedScrollsToStop && kept == Keeper::backingStore && requested.isEmpty()) {
            movedInStore = platform::scrollStore(widget, host.plannedMove());
        }
    }

    /// Paints the frame planned last straight into the window's pixels where it can, and otherwise through an image
    /// of its own. Qt keeps the window's pixels, and asks for more than was planned only where it has lost them or
    /// could not move them.
    void paint(QPainter& painter, const QRegion& region) {
        const auto bounds = host.surface().bounds();
        const auto store = storePixelsUnder(painter, widget, bounds);
        const auto keeper = store ? Keeper::backingStore : Keeper::ownImage;
        const auto moved = std::exchange(movedInStore, {});
        std::vector<PixelRect> lost;
        if (std::exchange(kept, keeper) != keeper) {
            lost.push_back(bounds);
        } else if (store) {
            lost = inPixels(region - requested, bounds);
        }
        requested = {};
        const auto areas = std::exchange(planned, {});
        if (store) {
            paintInStore(*store, region, areas, std::move(lost), moved);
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

    /// Where the display server has moved pixels, the store's own are older. So they are painted rather than moved,
    /// and wherever Qt shows them.
    void paintInStore(StorePixels store, const QRegion& region, const std::vector<PixelRect>& areas,
        std::vector<PixelRect> lost, PixelRect moved) {
        const auto bounds = host.surface().bounds();
        const auto covers = [](const QRegion& region, PixelRect area) { return region.contains(toQRect(area)); };
        // A store that cannot move its pixels has Qt paint them instead, which costs more than moving them here. One
        // such answer may be an expose that came at the same time, so it takes a few in a row.
        if (!moved.isEmpty()) unmovedScrolls = covers(pixelRegion(lost), moved) ? unmovedScrolls + 1 : 0;
        if (std::ranges::find(lost, bounds) != lost.end()) {
            olderInStore = {};
        } else {
            const auto [destination, distance] = host.plannedMove();
            const auto source = destination.movedBy({-distance.x, -distance.y});
            if (lost.empty() && moved.isEmpty() && !source.intersection(olderInStore).isEmpty()) {
                lost.push_back(std::exchange(olderInStore, {}));
            }
            olderInStore = olderInStore.united(moved);
            // Qt shows all that it asked for, which takes in the pixels that round each area out to whole points.
            QRegion unpainted = pixelRegion(inPixels(region, bounds)) & toQRect(olderInStore);
            unpainted -= pixelRegion(areas) + pixelRegion(lost);
            for (const QRect& rect : unpainted) lost.push_back(fromQRect(rect));
        }
        host.paintPlanned(store.topLeft, store.rowStep, lost, moved);
    }

    static QRegion pixelRegion(const std::vector<PixelRect>& areas) {
        QRegion region;
        for (const auto& area : areas) region += toQRect(area);
        return region;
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
    /// In pixels, those that the last plan paints.
    std::vector<PixelRect> planned;
    /// What Qt has been asked to move for the plan that waits to be painted.
    PixelRect movedInStore;
    /// Moves in a row that Qt painted instead; from a few on, it is asked for none.
    static constexpr int unmovedScrollsToStop = 3;
    int unmovedScrolls = 0;
    /// Where the store's own pixels may be older than those shown, since the display server moved those.
    PixelRect olderInStore;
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

HostApplication::HostApplication(int& argc, char** argv) {
    prepareApplication();
    application_ = std::make_unique<QApplication>(argc, argv);
}

HostApplication::~HostApplication() = default;

int HostApplication::run(View content) const {
    HostWidget window(std::move(content));
    window.show();
    return QApplication::exec();
}

} // namespace platform
