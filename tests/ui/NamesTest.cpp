/*
 * Pins the numbers and spellings of the UI's enums, so that inserting, reordering or renaming a
 * value fails here before stored data is misread. Spot checks fix known positions, while counts
 * and loops catch shifts between them. The resource index tests also cover the way back from
 * number to name.
 */
#include <gtest/gtest.h>

#include "ui/names/KelvoUIEventCode.h"
#include "ui/names/SoundClipNames.h"
#include "ui/screens/ResourceIndex.h"
#include "ui/text/LocalisationKeys.h"

// Templates and saved data store these by number as well as by name, so the numbers may never move.

TEST(Names, SoundsKeepTheirNumbersAndSilenceIsNotZero) {
    // Zero is ApplyAugment, so a sound field left at 0 names a real clip; silence has to be asked
    // for as 20. With 55 as the last number, the count of 56 leaves no gaps.
    const std::pair<SoundClipNames, int> cases[] = {{SoundClipNames::ApplyAugment, 0},
                                                    {SoundClipNames::DefaultButtonPress, 13},
                                                    {SoundClipNames::None, 20},
                                                    {SoundClipNames::PopupOpening, 23},
                                                    {SoundClipNames::QuorelBonusGained, 40},
                                                    {SoundClipNames::ScreenOpening, 47},
                                                    {SoundClipNames::WorldMapContentUnlock, 55}};
    for (const auto& [sound, number] : cases) EXPECT_EQ(static_cast<int>(sound), number) << EnumName(sound);
    EXPECT_EQ(EnumValues<SoundClipNames>().size(), 56u);
}

TEST(Names, TransitionCodesComeInThreesOfScreenPopupAndOverlay) {
    using Code = KelvoUIEventCode;
    EXPECT_EQ(static_cast<int>(Code::PopupHasTransitionedIn), 24);
    EXPECT_EQ(static_cast<int>(Code::DestroyAllPopups), 35);
    for (const Code screen : {Code::ScreenWillTransitionIn, Code::ScreenHasTransitionedIn,
                              Code::ScreenWillTransitionOut, Code::ScreenHasTransitionedOut}) {
        // Dropping the six letters of "Screen" leaves the shared ending. PopupHasTransitionedIn is
        // 24, so its screen code must be 23 and its overlay code 25. A name that doesn't parse
        // gives an empty optional, which fails the comparison too.
        const std::string name = EnumName(screen).substr(6);
        EXPECT_EQ(ParseEnum<Code>("Popup" + name), static_cast<Code>(static_cast<int>(screen) + 1)) << name;
        EXPECT_EQ(ParseEnum<Code>("Overlay" + name), static_cast<Code>(static_cast<int>(screen) + 2)) << name;
    }
}

TEST(Names, TemplatesShareOneRunOfIndices) {
    // Screens take 0 to 8, popups 9 to 14 and overlays 15 to 19. None maps to -1, which is why it
    // is left out of the way back, and 20 is the first index past the end.
    const std::pair<EnumValue, int> cases[] = {
        {ScreenNames::HomeScreen, 0},      {ScreenNames::UpgradeScreen, 8},         {PopupNames::GenericInfo, 9},
        {PopupNames::BoostsInfoPopup, 14}, {OverlayNames::FTUE_Event_Dropzone, 19}, {PopupNames::None, -1}};
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(EnumToResourceIndex(name), index) << name.ToString();
        if (index >= 0) EXPECT_EQ(ResourceIndexToEnum(index).ToString(), name.ToString());
    }
    EXPECT_EQ(ResourceIndexToEnum(20).ToString(), "None");
    EXPECT_TRUE(IsPopup(14) && IsOverlay(15) && !IsScreen(9));
}

TEST(Names, EveryTextKeyIsItsOwnNameAndItsPlaceInTheList) {
    const std::vector<LocalisationKeys> keys = EnumValues<LocalisationKeys>();
    ASSERT_EQ(keys.size(), 1034u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Asserting stops at the first key out of place; one inserted key would otherwise report
        // each key after it.
        ASSERT_EQ(static_cast<std::size_t>(keys[i]), i);
        ASSERT_EQ(ParseEnum<LocalisationKeys>(EnumName(keys[i])), keys[i]) << i;
    }
    EXPECT_EQ(keys.back(), LocalisationKeys::Custom);
    EXPECT_EQ(static_cast<int>(LocalisationKeys::Custom), 1033);
    for (const char* name : {"BUTTON_OK", "Tier1_1_Track", "NSCameraUsageDescription"})
        EXPECT_TRUE(ParseEnum<LocalisationKeys>(name).has_value()) << name;
    EXPECT_FALSE(ParseEnum<LocalisationKeys>("button_ok").has_value());
}
