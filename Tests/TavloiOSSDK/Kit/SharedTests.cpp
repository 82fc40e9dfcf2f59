/*
 * Checks the ownership rules of Shared, which copies a value but shares a handle and refuses null,
 * and that an unset Callback can be converted and called without harm.
 */
#include "TavloiOSSDK/Kit/Slot.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

struct Base {
    int value = 0;
};
struct Derived : Base {};

TEST(SharedTest, AValueIsCopiedAndAHandleIsShared) {
    const Shared<Derived> kept = share<Derived>();
    const Shared<const Base> fromHandle = kept;
    // Dereferencing gives a value, so this one is a copy and misses the later change to 4.
    const Shared<const Base> fromValue = *kept;
    kept->value = 4;
    EXPECT_EQ(fromHandle->value, 4);
    EXPECT_EQ(fromValue->value, 0);
}

TEST(SharedTest, ANullPointerIsRefusedWhereItIsGiven) {
    EXPECT_THROW(Shared<Base>(std::shared_ptr<Base>()), std::invalid_argument);
    EXPECT_EQ(Shared<const Base>(std::make_shared<Derived>()).pointer()->value, 0);
}

TEST(CallbackTest, AnUnsetCallbackStaysEmptyAsAFunction) {
    const Callback<void(int)> unset;
    // Wrapping an empty callable in a std::function could give one that looks set and throws when
    // called. The conversion has to keep it empty, so that a plain test for it still works.
    const std::function<void(int)> function = unset;
    EXPECT_FALSE(unset);
    EXPECT_FALSE(function);
    EXPECT_NO_THROW(orNothing(unset)(1));
    EXPECT_NO_THROW(callIfSet(unset, 1));

    int received = 0;
    const Callback<void(int)> set = [&](int value) { received = value; };
    callIfSet(set, 3);
    EXPECT_EQ(received, 3);
}

} // namespace
} // namespace tavlo
