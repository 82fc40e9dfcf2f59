/*
 * Checks the type-erased slots for titles and backgrounds: what they accept, whether they copy or
 * share it, and how much room a background takes.
 */
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"

namespace tavlo {
namespace {

using Slots = KitTest;

// It has no base class; a fitting content method is enough to meet the protocol. The prefix shows
// which state a slot draws.
struct Titled {
    std::string prefix;

    View content(const TitleParameters& params) const { return Text(prefix + params.title); }
};

// Checked while compiling: the erased types meet the protocol themselves, so they can stand where
// a template is expected.
static_assert(BaseTitleProtocol<Titled> && BaseTitleProtocol<TypeSafeBaseTitle>);
static_assert(BackgroundProtocol<TypeSafeBackground>);

TEST_F(Slots, AValueIsCopiedAndAnObjectIsShared) {
    const auto object = std::make_shared<Titled>(Titled{"old "});
    const TypeSafeBaseTitle copied = *object;
    const TypeSafeBaseTitle shared = object;
    // Changed after both slots were made, so only the one that shares the object can draw "new ".
    object->prefix = "new ";

    const OffscreenHost host(VStack(copied.content({.title = "copy"}), shared.content({.title = "object"})));
    EXPECT_THAT(host.texts(), testing::ElementsAre("old copy", "new object"));
}

TEST_F(Slots, ABackgroundThatDrawsNothingStillTakesAllTheSpace) {
    struct Nothing {
        View content(const BaseBackgroundParameters& /*params*/) const { return EmptyView(); }
    };
    // The blue lies behind the slot and is only as large as the slot itself, so blue near two
    // opposite corners proves that it fills the screen.
    OffscreenHost host(TypeSafeBackground(Nothing()).content({}) | background(Color::blue));
    EXPECT_EQ(host.pixel({1, 1}), Color::blue);
    EXPECT_EQ(host.pixel({388, 842}), Color::blue);
}

} // namespace
} // namespace tavlo
