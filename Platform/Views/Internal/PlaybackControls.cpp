/*
 * Builds the controls over a film from a shared Playback: a button in the middle and a bar with
 * times and track at the bottom. Taps and drags call the playback, whose values the views and the
 * track read back when they are built or drawn.
 */
#include "Platform/Views/Internal/PlaybackControls.h"

#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/UI.h"

namespace platform {
namespace {

class TrackBox final : public Box, public Control, public Draggable {
public:
    using Props = std::shared_ptr<Playback>;
    using Box::Box;

    void configure(const Props& playback) { playback_ = playback; }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }
    std::string_view imageName() const override { return "track"; }

    void tap(Point point) override { dragTo(point); }

    void dragTo(Point point) override {
        // The inverse transform brings the point into the box's own coordinates. A drag past
        // either edge gives a share below 0 or above 1, which seek limits.
        if (environment().isEnabled) playback_->seek(transformTo().inverted()(point).x / bounds().size.width);
    }

private:
    void draw(const Canvas& canvas) override {
        constexpr double thickness = 4;
        constexpr double knob = 12;
        const auto bar = [&](double x, Size size, Color color) {
            canvas.fill(Path::roundedRect({{x, bounds().center().y - size.height / 2}, size}, knob), color);
        };
        const double played = bounds().size.width * playback_->progress();
        bar(0, {bounds().size.width, thickness}, Color::white.opacity(0.4));
        bar(0, {played, thickness}, Color::white);
        // The knob is centred on the played end: at a quarter of a width of 200 it reaches from 44
        // to 56, and at the start half of it lies outside the bounds.
        bar(played - knob / 2, {knob, knob}, Color::white);
    }

    // The full height takes touches, not just the thin bar.
    bool isSolidAt(Point /*point*/) const override { return true; }

    Props playback_;
};

Image symbol(const char* name, const std::string& outline) {
    const auto drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
                         R"(<path stroke="black" stroke-width="3" stroke-linejoin="round" d=")"
        + outline + R"("/></svg>)";
    // As a template it takes the foreground colour, so the black of the stroke is never seen.
    return Image(Picture::decode(drawing, name)).asTemplate();
}

View playButton(const std::shared_ptr<Playback>& playback) {
    // Static, so each symbol is decoded once and not at every build.
    static const auto play = symbol("play", "M7 3.5L21 12L7 20.5Z");
    static const auto pause = symbol("pause", "M6 4H8V20H6ZM16 4H18V20H16Z");
    // Asks for the state at the time of the tap, not of the build, and holds the playback by
    // shared pointer so that it lives as long as the button's action.
    const auto toggle = [playback] { playback->isPlaying() ? playback->pause() : playback->play(); };
    return Button(toggle, playback->isPlaying() ? pause : play) | frame({.width = 56, .height = 56})
        | background(Circle().fill(Color::black.opacity(0.55)));
}

View timeLabel(Seconds time) {
    // Rounding comes before the split, so 59.6 becomes "1:00" and never "0:60"; 65 gives "1:05".
    const auto seconds = std::llround(time.count());
    const auto text = std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
    return Text(text) | fixedSize() | frame({.minWidth = 30});
}

View timeBar(const std::shared_ptr<Playback>& playback) {
    const auto track = makeBoxView<TrackBox>(playback);
    return HStack({.spacing = 12}, timeLabel(playback->position()), track, timeLabel(playback->duration()))
        | font(Font::system(12, FontWeight::medium)) | frame({.height = 36})
        | padding({.top = 16, .leading = 12, .trailing = 12})
        | background(LinearGradient{Color::clear, Color::black.opacity(0.65)});
}

} // namespace

View PlaybackControls(const std::shared_ptr<Playback>& playback) {
    return ZStack(playButton(playback)) | frame({.maxWidth = infinity, .maxHeight = infinity})
        | overlay(timeBar(playback), bottom) | foregroundColor(Color::white);
}

} // namespace platform
