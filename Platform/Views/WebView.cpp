/*
 * Embeds a live web page and keeps its place in the window in step with the box. The page is
 * created at the first follow for which the window shows embedded content; until then configure
 * only stores the address. From then on, follow and a loss of activity reposition the page, and
 * the box draws any picture the page supplies.
 */
#include "Platform/Views/WebView.h"

#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Embedded.h"
#include "Platform/Views/Internal/WebPage.h"

namespace platform {
namespace {

class WebBox final : public Box, public Embedded {
public:
    using Props = Url;

    explicit WebBox(Element& owner)
        : Box(owner) {
        tree().addFollower(*this);
    }

    void configure(const Url& url) {
        // Before the page exists, the new address is only stored, and start() loads it later.
        if (std::exchange(url_, url) != url && page_) page_->load(url);
    }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }

    void follow() override {
        // The flag is set only once embedded content is shown, and before start(), so a page that
        // could not be made is not tried again.
        if (tree().window.showsEmbeddedContent && !std::exchange(isStarted_, true)) start();
        placePage();
    }

    void activityChanged() override {
        if (!isActive()) placePage();
    }

    bool isReady() const override { return !page_ || page_->isReady(); }
    std::string_view imageName() const override { return url_->string(); }

private:
    void start() {
        page_ = WebPage::make(tree().window, [this] { redraw(); });
        placePage();
        if (page_) page_->load(*url_);
    }

    /// Nothing can be drawn over a live page, so it makes way for whatever comes in front of it.
    void placePage() {
        if (!page_) return;
        const auto visible = visibleFrame();
        // Only the centre of the visible part is tested. If another box answers there, the page
        // gets an empty rectangle.
        const bool isForemost = isActive() && tree().rootBox()->hitTest(visible.center()) == this;
        page_->place(frameInWindow(), isForemost ? visible : Rect{});
    }

    void draw(const Canvas& canvas) override {
        if (auto picture = page_ ? page_->picture() : nullptr) canvas.draw(draw::Bitmap{std::move(picture)}, bounds());
    }

    bool isSolidAt(Point /*point*/) const override { return true; }

    std::optional<Url> url_;
    std::unique_ptr<WebPage> page_;
    bool isStarted_ = false;
};

} // namespace

View WebView(Url url) {
    return makeBoxView<WebBox>(std::move(url));
}

} // namespace platform
