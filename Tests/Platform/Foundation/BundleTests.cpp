/*
 * Writes small bundle folders to disk, opens them and checks what the lookups return for colours,
 * strings, pictures and nested bundles. The last test also swaps the main bundle, which the whole
 * process shares, so it has to put the earlier folder back before it ends.
 */
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Format.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace test;

TEST(Bundle, ReadsItsTablesAndSkipsBadLines) {
    const TemporaryFolder folder;
    // Eight digits end in the opacity: #FF000000 is FF0000, red, at opacity 00. Spaces around a
    // name and the carriage return before a line's end are dropped.
    folder.write("colors.txt",
        "// hidden = #000000\nleaf = #0B6E58\r\n  veil=#FF000000\nshort = #FFF\nodd = #12345G\nnothing\n");
    // The first equals sign splits the line, so the value keeps "= c". In the second line the file
    // holds two backslashes and an n, which become one backslash and an n, not a line break.
    folder.write("strings.txt", "two lines = a\\nb = c\npath = a\\\\n\n");
    const auto bundle = Bundle::open(folder.path()).value();

    EXPECT_EQ(bundle.color("leaf"), Color::hex(0x0B6E58));
    EXPECT_EQ(bundle.color("veil"), Color::red.opacity(0));
    for (const auto* name : {"// hidden", "short", "odd", "nothing"})
        EXPECT_EQ(bundle.color(name), std::nullopt) << name;
    EXPECT_EQ(bundle.string("two lines"), "a\nb = c");
    EXPECT_EQ(bundle.string("path"), "a\\n");
}

TEST(Bundle, ReadsEachPictureOnceAtItsBestDensity) {
    const TemporaryFolder folder;
    folder.write("Images/logo.png", redBitmap(7, 7));
    const auto file = folder.write("Images/logo@2x.png", redBitmap(40, 20));

    const auto logo = Bundle::open(folder.path())->picture("logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), (Size{20, 10}));
    EXPECT_EQ(logo->name(), "logo");
    // With its file gone, the same picture can come only from a cache that outlives the first
    // Bundle.
    std::filesystem::remove(file);
    EXPECT_EQ(Bundle::open(folder.path())->picture("logo"), logo);
}

TEST(Bundle, NamesCannotLeaveTheFolder) {
    const TemporaryFolder folder;
    folder.write("inner.bundle/Images/own.png", redBitmap(1, 1));
    // Exists, so that the refusal below is due to the name and not to a missing folder.
    folder.write("other.bundle/colors.txt", "");
    folder.write("secret.png", redBitmap(1, 1));
    const auto inner = Bundle::open(folder.path())->nested("inner").value();

    EXPECT_TRUE(inner.picture("own"));
    EXPECT_FALSE(inner.picture("../../secret"));
    EXPECT_FALSE(inner.picture((folder.path() / "secret").native()));
    EXPECT_FALSE(inner.nested("../other"));
    EXPECT_FALSE(Bundle::open(folder.path() / "secret.png"));
}

TEST(Bundle, TheHostsTableTranslatesFormats) {
    const TemporaryFolder folder;
    folder.write("strings.txt", "%lld %@ = %2$@: %1$lld");
    const auto previous = Bundle::main().folder();

    Bundle::setMain(folder.path());
    EXPECT_EQ(localizedString("%lld %@", {4, "steps"}), "steps: 4");
    Bundle::setMain(previous);
    EXPECT_EQ(localizedString("%lld %@", {4, "steps"}), "4 steps");
}

} // namespace
} // namespace platform
