/*
 * Checks that the cases of six colour and icon sets lead to real artwork, and that resources added
 * by the host take precedence over the kit's own. Names are the link between both sides: a case
 * converts to and from its raw name, and the host overrides an asset by using such a name in
 * colors.txt or for a picture. Several tests read the kit's asset first, so that a stale value
 * would be noticed.
 */
#include "TavloiOSSDK/Kit/Assets/LirpColor.h"
#include "TavloiOSSDK/Kit/Assets/LirpIcon.h"
#include "TavloiOSSDK/Kit/Internal/Artwork.h"
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using Assets = KitTest;

// Walks the table of one set and demands artwork and a name that converts back to the same case.
// The count is fixed by the caller, so adding or removing a case means changing the number there
// too.
template <class Asset>
void expectArtworkForEveryCase(std::size_t count, const auto& isRealArtwork) {
    const auto table = assetTable(Asset{});
    EXPECT_EQ(table.size(), count);
    for (const auto& entry : table) {
        EXPECT_TRUE(isRealArtwork(entry.value)) << entry.name;
        EXPECT_EQ(fromRawValue<Asset>(entry.name), entry.value);
    }
}

// Turns a lookup function into a check for the table walk. Comparing the picture's name with the
// raw value matters, since a missing image yields a picture too, named "questionmark".
template <class Icon>
auto drawnBy(Image (*lookUp)(Icon)) {
    return [lookUp](Icon icon) {
        const auto picture = lookUp(icon).picture();
        return picture && picture->name() == rawValue(icon) && !picture->size().isEmpty();
    };
}

TEST_F(Assets, EveryCaseOfTheSixSetsHasArtwork) {
    // An unknown core colour comes back as red, so red counts as missing here; the two sets below
    // are checked for a clear colour instead.
    expectArtworkForEveryCase<TavloColor>(37, [](auto color) { return tavloColor(color) != Color::red; });
    expectArtworkForEveryCase<LirpColor>(28, [](auto color) { return !lirpColor(color).isClear(); });
    expectArtworkForEveryCase<LirpNeutralColor>(11, [](auto color) { return !lirpNeutralColor(color).isClear(); });
    expectArtworkForEveryCase<TavloIcons>(31, drawnBy(tavloIcon));
    expectArtworkForEveryCase<LirpIcon>(43, drawnBy(lirpImage));
    expectArtworkForEveryCase<LirpNeutralIcons>(19, drawnBy(lirpNeutralImage));
}

TEST_F(Assets, OnlyAnExactNameGivesACase) {
    // The raw name and the enumerator differ in their last letter, and only the raw name is
    // matched. Case counts as well, as the capital T below shows.
    EXPECT_EQ(fromRawValue<LirpIcon>("lirpGreyCaret"), LirpIcon::greyCarey);
    EXPECT_EQ(fromRawValue<LirpIcon>("lirpGreyCarey"), std::nullopt);
    EXPECT_EQ(fromRawValue<TavloColor>("TavloPrimary"), std::nullopt);
}

TEST_F(Assets, TheHostsColoursWinAlsoAfterTheKitsWereRead) {
    // Both colours are read before the host's file exists, so a value kept from then would fail
    // the checks below.
    const auto border = tavloColor(TavloColor::border);
    EXPECT_NE(tavloColor(TavloColor::primary), Color::hex(0x010203));

    addHostFile("colors.txt", "lirpPrimary = #010203\nlirpNeutralSuccess = #040506");
    // One lirpPrimary line recolours the primary of both sets as long as tavloPrimary is not
    // given.
    EXPECT_EQ(tavloColor(TavloColor::primary), Color::hex(0x010203));
    EXPECT_EQ(lirpColor(LirpColor::primary), Color::hex(0x010203));
    EXPECT_EQ(lirpNeutralColor(LirpNeutralColor::textSuccess), Color::hex(0x040506));

    // The same file name is written again. Now tavloPrimary decides for TavloColor, while
    // LirpColor stays with lirpPrimary.
    addHostFile("colors.txt", "lirpPrimary = #010203\ntavloPrimary = #070809");
    EXPECT_EQ(tavloColor(TavloColor::primary), Color::hex(0x070809));
    EXPECT_EQ(lirpColor(LirpColor::primary), Color::hex(0x010203));
    // A colour the host does not mention keeps the kit's value.
    EXPECT_EQ(tavloColor(TavloColor::border), border);
}

TEST_F(Assets, TheHostsIconsWinAlsoAfterTheKitsWereRead) {
    // Functions are stored rather than images, so that each call looks the icon up again after the
    // host's picture was added.
    const std::pair<const char*, Image (*)()> icons[] = {
        {"tavloPlus", [] { return tavloIcon(TavloIcons::plus); }},
        {"lirpPlus", [] { return lirpImage(LirpIcon::plus); }},
        {"lirpNeutralPlus", [] { return lirpNeutralImage(LirpNeutralIcons::plus); }},
    };
    for (const auto& [name, icon] : icons) {
        EXPECT_NE(icon().picture(), nullptr);
        addHostPicture(name, "#00FF00");
        OffscreenHost host(icon());
        // Samples a point 3 to the right of and below the corner of the drawn picture, found by
        // its name.
        EXPECT_EQ(host.pixel(host.frame(imageNamed(name)).origin + Point{3, 3}), Color::hex(0x00FF00)) << name;
    }
}

TEST_F(Assets, WhatTheCoreLacksIsRedOrAQuestionMark) {
    EXPECT_EQ(coreColor("tavloUnheardOf"), Color::red);
    EXPECT_EQ(coreImage("tavloUnheardOf").picture()->name(), "questionmark");
}

TEST_F(Assets, AKitBundleAmongTheHostsResourcesComesFirst) {
    // An empty file is enough, because only the folder that holds it is compared.
    const auto file = addHostFile("TavloIOSFramework_TavloIOSFramework.bundle/colors.txt", "");
    EXPECT_EQ(findLirpBundle().folder(), file.parent_path());
}

} // namespace
} // namespace tavlo
