#include "Platform/Qt/Geometry.h"
#include "Platform/Qt/Modules.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Platform/Qt/Strings.h"
#include "Platform/Qt/Window/NativeWindow.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr QSize largestPage(8192, 8192);

QUrl toQUrl(const Url& url) {
    return QUrl(toQString(url.string()));
}

/// Goes only where the web goes, or, for a page of files, to the files beside it and below. So that no page leads
/// to the machine's other files, to an address that is a script, or to one that holds its own document.
class GuardedPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    /// Tells whether the page was loaded.
    bool open(const QUrl& url) {
        home_ = url.adjusted(QUrl::NormalizePathSegments);
        if (!mayShow(home_)) return false;
        load(home_);
        return true;
    }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool /*isMainFrame*/) override {
        return mayShow(url);
    }

    bool mayShow(const QUrl& url) const {
        if (url.scheme() == u"http" || url.scheme() == u"https") return true;
        if (!url.isLocalFile() || !home_.isLocalFile()) return false;
        const auto folder = home_.adjusted(QUrl::RemoveFilename);
        const auto target = url.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveQuery | QUrl::RemoveFragment);
        return target == home_.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) || folder.isParentOf(target);
    }

    QUrl home_;
};

/// The engine paints and takes keys in a child of the view, which it makes and replaces as it likes.
void watchNewChild(const QEvent& event, QObject* filter) {
    if (event.type() == QEvent::ChildAdded) static_cast<const QChildEvent&>(event).child()->installEventFilter(filter);
}

/// A child of the host's widget, which covers the visible part of the page and so clips it.
class LivePage final : public QWidget, public WebPage {
public:
    explicit LivePage(QWidget* host)
        : QWidget(host) {
        view_.setPage(&page_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        view_.installEventFilter(this);
    }

    ~LivePage() override { handBackFocus(); }

    void load(const Url& url) override { page_.open(toQUrl(url)); }

    void place(const Rect& frame, const Rect& visible) override {
        if (visible.size.isEmpty()) return withdraw();
        still_.reset();
        setGeometry(toQRect(visible).toRect());
        const auto page = toQRect(frame).toRect();
        view_.setGeometry({page.topLeft() - pos(), page.size().boundedTo(largestPage)});
        show();
    }

    PictureRef picture() override { return still_; }
    bool isReady() const override { return true; }

private:
    /// The engine would keep the escape key to itself, so the host is asked first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        watchNewChild(*event, this);
        if (event->type() != QEvent::KeyPress || watched != view_.focusProxy()) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        QCoreApplication::sendEvent(parentWidget(), event);
        return event->isAccepted();
    }

    void withdraw() {
        if (!isVisible()) return hide();
        still_ = pictureFromFrame(view_.grab().toImage());
        handBackFocus();
        hide();
    }

    void handBackFocus() {
        if (isAncestorOf(parentWidget()->focusWidget())) parentWidget()->setFocus();
    }

    QWebEngineView view_{this};
    /// The view's own.
    GuardedPage& page_ = *new GuardedPage(&view_);
    PictureRef still_;
};

/// A widget that is on no screen, and whose pixels are handed to a windowless host.
class PicturedPage final : public QObject, public WebPage {
public:
    PicturedPage(double scale, Action onChange)
        : scale_(scale)
        , onChange_(std::move(onChange)) {
        view_.setPage(&page_);
        view_.setAttribute(Qt::WA_DontShowOnScreen);
        view_.setAttribute(Qt::WA_QuitOnClose, false);
        view_.installEventFilter(this);
        view_.show();
        connect(&view_, &QWebEngineView::loadFinished, this, [this] {
            view_.setZoomFactor(scale_ / view_.devicePixelRatio());
            run("requestAnimationFrame(() => requestAnimationFrame(() => window.isDrawn = true))");
            awaitDrawing();
        });
    }

    ~PicturedPage() override { view_.disconnect(this); }

    void load(const Url& url) override {
        // A refused page is blank, and so drawn at once.
        readyAt_ = page_.open(toQUrl(url)) ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(0);
    }

    void place(const Rect& frame, const Rect& /*visible*/) override {
        view_.resize((toQRect(frame).size() * scale_ / view_.devicePixelRatio()).boundedTo(largestPage).toSize());
    }

    PictureRef picture() override {
        if (isStale_) picture_ = pictureFromFrame(view_.grab().toImage());
        isStale_ = false;
        return picture_;
    }

    bool isReady() const override { return readyAt_.hasExpired(); }

private:
    /// Grabbing paints too, but only while the picture is stale.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        watchNewChild(*event, this);
        if (event->type() == QEvent::Paint && !std::exchange(isStale_, true)) onChange_();
        return false;
    }

    /// Beside the page's own scripts, which see nothing of it.
    void run(const char* script, const std::function<void(const QVariant&)>& onResult = {}) {
        view_.page()->runJavaScript(QString::fromLatin1(script), QWebEngineScript::ApplicationWorld, onResult);
    }

    void awaitDrawing() {
        run("window.isDrawn", [this](const QVariant& isDrawn) {
            // What the page has drawn is still on its way through the engine's compositor.
            if (isDrawn.toBool()) return readyAt_.setRemainingTime(400ms);
            QTimer::singleShot(20ms, this, &PicturedPage::awaitDrawing);
        });
    }

    double scale_;
    Action onChange_;
    PictureRef picture_;
    bool isStale_ = false;
    QDeadlineTimer readyAt_{QDeadlineTimer::Forever};
    QWebEngineView view_;
    /// The view's own.
    GuardedPage& page_ = *new GuardedPage(&view_);
};

void configureEngine() {
    // Drawn in software, a page is a widget like any other. With a GPU the host's whole window would be made anew.
    setenv("QT_QUICK_BACKEND", "software", 0);
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
}

} // namespace
} // namespace platform

platform::WebPage* platformMakeWebPage(const platform::Window& window, const platform::Action& onChange) {
    using namespace platform;
    configureEngine();
    if (window.native) return new LivePage(window.native->widget);
    return new PicturedPage(window.scale, onChange);
}
