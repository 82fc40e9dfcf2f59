/*
 * Shows a film's current frame on black, with controls laid over it and a tap that reveals them.
 * Player obtains the Playback as state and hands the same object to the FilmBox and the controls.
 * The box follows the tree from its construction on, and opens or pauses the playback as it comes
 * into sight or leaves it.
 */
#include "Platform/Views/VideoPlayer.h"

#include "Platform/Modifiers/Decoration.h"
#include "Platform/Tree/Context.h"
#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Embedded.h"
#include "Platform/Views/Button.h"
#include "Platform/Views/Group.h"
#include "Platform/Views/Internal/PlaybackControls.h"

namespace platform {
namespace {

/// The film's frame, fitted in on black.
class FilmBox final : public Box, public Embedded {
public:
    using Props = std::shared_ptr<Playback>;

    explicit FilmBox(Element& owner)
        : Box(owner) {
        tree().addFollower(*this);
    }

    // This has to run before follow, isReady or draw, which use playback_ without a check.
    void configure(const Props& playback) { playback_ = playback; }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }

    void follow() override {
        if (!isInSight())
            playback_->pause();
        else if (tree().window.showsEmbeddedContent)
            playback_->open();
    }

    void activityChanged() override {
        if (!isActive()) playback_->pause();
    }

    // A failed film and one out of sight count as ready, because neither may ever deliver a frame
    // to wait for.
    bool isReady() const override { return playback_->frame() || playback_->hasFailed() || !isInSight(); }
    std::string_view imageName() const override { return playback_->url().string(); }

private:
    bool isInSight() const { return !visibleFrame().size.isEmpty(); }

    void draw(const Canvas& canvas) override {
        canvas.fill({bounds()}, Color::black);
        const auto& picture = playback_->frame();
        if (!picture) return;
        const auto own = picture->size();
        // The smaller ratio keeps the whole picture visible. A frame of 1920 by 1080 in a box of
        // 400 by 400 becomes 400 by 225, centred between black bars.
        const double scale = std::min(bounds().size.width / own.width, bounds().size.height / own.height);
        const Size fitted{own.width * scale, own.height * scale};
        canvas.draw(draw::Bitmap{picture}, {center.origin(fitted, bounds().size), fitted});
    }

    Props playback_;
};

struct Player {
    Url url;

    View body(Context& context) const {
        const auto playback = context.stateObject<Playback>(url);
        const bool showsControls = playback->showsControls() && !playback->hasFailed();
        return makeBoxView<FilmBox>(playback) | overlay(when(showsControls, [&] { return PlaybackControls(playback); }))
            | onTapGesture([playback] { playback->revealControls(); });
    }
};

} // namespace

View VideoPlayer(Url url) {
    // The address serves as the identity, so another address gets a player state of its own.
    return Player{url} | id(url.string());
}

} // namespace platform
