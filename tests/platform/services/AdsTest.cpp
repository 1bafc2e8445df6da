/*
 * Runs the advert service against its mock dialog and records its events as one line of text, so a
 * single comparison covers both what was raised and in which order. The fixture writes the zone
 * settings and adds its handlers before the service is created, because creation reads the
 * settings and announces availability at once. Tests that don't care about that announcement empty
 * the story first.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "platform/ads/KelvoAds.h"
#include "platform/ads/MockAd.h"
#include "support/EngineTest.h"

namespace {

using AdType = KelvoAds::AdType;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        // The order of the zones matters, as one test addresses them by index: 0 is Reward, 1 is
        // Pause and 2 is Broken, which has no placement name.
        WriteAsset("resources/KelvoAds.json", R"({"KelvoAds": {"m_adZones": [
            {"m_name": "Reward", "m_adType": "k_rewardedVideo", "m_placementName": "reward", "m_rewardCurrency": "Coins"},
            {"m_name": "Pause", "m_adType": "k_interstitial", "m_placementName": "pause"},
            {"m_name": "Broken", "m_adType": "k_banner"}]}})");
        KelvoAds::SharedEvents& events = KelvoAds::Events();
        events.AdClosed.Add([this] { m_story += "closed "; });
        events.InterstitialClosed.Add([this] { m_story += "interstitial "; });
        events.IncentivePerformed.Add([this](const std::string& a_currency, int a_amount) {
            m_story += Format("paid {0} {1} ", a_amount, a_currency);
        });
        events.AdAvailabilityChanged.Add(
            [this](AdType a_type, bool a_available) { m_story += Format("{0}={1} ", EnumName(a_type), a_available); });
        events.ErrorOccured.Add([this](KelvoAds::ShowAdResult a_result, const KelvoAds::ErrorDescription& a_error) {
            m_story += Format("error {0} {1} ", +static_cast<int>(a_result), a_error.ErrorName);
        });
    }

    static KelvoAds& Ads() { return *KelvoAds::Create(); }
    // Hands over the text and leaves it empty, so each check sees just the events since the last
    // one.
    std::string Story() { return std::exchange(m_story, {}); }
    // The search includes inactive objects, because the dialog is hidden until an advert is shown.
    // Without a dialog, at() throws.
    static const MockAd& Dialog() { return *Scenes::Current().FindComponents<MockAd>(true).at(0); }
    static std::string Shown(const char* a_label) {
        return Dialog().Object().FindChild(std::string("Advert/") + a_label)->GetComponent<Text>()->GetText();
    }

    std::string m_story;
};

TEST_F(AdsTest, StartsWithEveryTypeAvailableAndFollowsTheDataUseDecision) {
    // Decided before the service exists, which shows that it picks up an earlier decision as well
    // as the later change.
    CCPAConsent::LimitDataUse();
    Ads();
    EXPECT_EQ(Story(), "k_rewardedVideo=True k_interstitial=True k_banner=True k_offerWall=True ");
    EXPECT_TRUE(m_log.Take("Do not sell data: True"));
    CCPAConsent::DontLimitDataUse();
    EXPECT_TRUE(m_log.Take("Do not sell data: False"));
    EXPECT_FALSE(Dialog().Object().IsActiveSelf());
}

TEST_F(AdsTest, ARewardedVideoPaysItsZonesCurrencyAndAWrongZoneIsRefused) {
    Ads();
    Story();
    EXPECT_TRUE(Ads().ShowRewardedVideo());
    EXPECT_EQ(Story(), "closed paid 100 Coins ");
    // The advert counts as finished when the call returns, since its events have already been
    // raised, but the dialog stays on screen until it is hidden.
    EXPECT_FALSE(KelvoAds::IsShowingAd());
    EXPECT_TRUE(Dialog().Object().IsActiveSelf());
    EXPECT_EQ(Shown("Type"), "k_rewardedVideo");
    EXPECT_EQ(Shown("Placement"), "reward");
    Ads().HideBanner();
    EXPECT_FALSE(Dialog().Object().IsActiveSelf());

    // The first placement exists but belongs to a rewarded video, and the second belongs to no
    // zone. Both give the same error and leave the dialog hidden.
    for (const char* placement : {"reward", "nowhere"}) {
        EXPECT_FALSE(Ads().ShowInterstitial(placement));
        EXPECT_EQ(Story(), "error 10003 ZoneNotCorrect ");
    }
    EXPECT_FALSE(Dialog().Object().IsActiveSelf());
    EXPECT_TRUE(Ads().ShowInterstitial("pause"));
    EXPECT_EQ(Story(), "closed interstitial ");
    // Zones are looked up by placement name, and "Broken" is just the zone's own name.
    EXPECT_FALSE(Ads().ShowBanner("Broken"));
    EXPECT_EQ(Story(), "error 10003 ZoneNotCorrect ");
}

TEST_F(AdsTest, ZoneIndicesBelowZeroMeanTheFirstAndOthersOutsideShowNothing) {
    Ads();
    Story();
    // -1 and -2 both stand for zone 0, but -3 does not. Zone 2 exists and is still refused. An
    // index that is refused raises no error event, so the story below holds the three adverts
    // shown.
    const std::pair<int, bool> cases[] = {{-1, true}, {-2, true}, {1, true}, {2, false}, {3, false}, {-3, false}};
    for (const auto& [index, shown] : cases) {
        EXPECT_EQ(Ads().ShowAd(index), shown) << index;
        EXPECT_EQ(Ads().IsAdCached(index), shown) << index;
    }
    EXPECT_EQ(Story(), "closed paid 100 Coins closed paid 100 Coins closed interstitial ");
    EXPECT_EQ(Ads().GetAdInfo("pause")->Name(), "Pause");
    EXPECT_FALSE(Ads().GetAdInfo("nowhere"));
    EXPECT_TRUE(m_log.Take("Unable to get info for adzone nowhere. Ensure that the adzone exists."));
}

TEST_F(AdsTest, WithoutZonesEveryAdvertIsShownAsNone) {
    // Replaces the fixture's settings, which works because the service has not been created yet.
    WriteAsset("resources/KelvoAds.json", R"({"KelvoAds": {}})");
    Ads();
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre("No Adzones have been setup."));
    Story();
    EXPECT_TRUE(Ads().ShowRewardedVideo("anything") == false);
    EXPECT_TRUE(Ads().ShowRewardedVideo());
    // A named placement fails, but a call without one still shows an advert. No zone means no
    // currency, so the payment ends in two spaces.
    EXPECT_EQ(Story(), "error 10003 ZoneNotCorrect closed paid 100  ");
    EXPECT_EQ(Shown("Placement"), "None");
    EXPECT_TRUE(m_log.Take("KelvoAds[Editor] - No ad zones set up for the type or placement."));
}

}  // namespace
