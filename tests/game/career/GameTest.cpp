/*
 * Checks the lasting state of the game root: difficulty, car, upgrades and wallet, along with the
 * refusal of faulty catalogues. The usual pattern is to change something, enter the game again and
 * read it back, so a value that lived only in memory would be caught. References into the game are
 * fetched anew after each entry. Stored preferences are also overwritten directly, to show what
 * the game makes of values it would not have written.
 */
#include <algorithm>
#include <cstdint>
#include <set>

#include <gmock/gmock.h>

#include "engine/host/FixedDevice.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Arithmetic.h"
#include "game/career/CareerTest.h"
#include "game/career/CurrencyManager.h"
#include "game/catalogues/UpgradeDataList.h"

namespace {

using GameRoot = CareerTest;

// The values are pinned because the parity of a hash settles the first difficulty: "0" gives an
// even number here and "1" an odd one.
TEST(TextHash, MatchesKnownValues) {
    EXPECT_EQ(TextHash(""), 371857150);
    EXPECT_EQ(TextHash("0"), 372029326);
    EXPECT_EQ(TextHash("1"), 372029325);
}

TEST_F(GameRoot, AFirstStartChoosesTheDifficultyByTheVendorIdentifierAndLaterStartsKeepIt) {
    // The vendor identifier is the digest of the install's; the hashes of these digests are even and odd, of both
    // signs.
    const std::pair<const char*, bool> cases[] = {{"one", true}, {"three", true}, {"abc", false}, {"abe", false}};
    for (const auto& [install, easy] : cases) {
        Restart();
        KelvoPlayerPrefs::DeleteAll();
        FixedDevice::Install().facts.installIdentifier = install;
        ASSERT_TRUE(Scenes::Current().Load("MainScene"));
        EXPECT_EQ(Game::IsEasyDifficulty(), easy) << install;

        Restart();
        // The second start gets an identifier that would choose the opposite difficulty, so only a
        // remembered choice can pass.
        FixedDevice::Install().facts.installIdentifier = easy ? "abc" : "one";
        ASSERT_TRUE(Scenes::Current().Load("MainScene"));
        EXPECT_EQ(Game::IsEasyDifficulty(), easy) << install << ", started again";
    }
}

TEST_F(GameRoot, KeepsTheCarAndItsUpgradesAndFallsBackFromABadCar) {
    Enter();
    TheGame().SetPlayerCar(TheGame().GetCarDataList().GetCarGuidByName("Puffin"));
    const int stock = TheGame().GetCurrentPlayerCarStatWithUpgrades(UpgradeType::Speed);
    TheGame().UpgradeCurrentCar(UpgradeType::Speed);
    Enter();
    // Levels count from one, so a single upgrade is stored as 2 and reported as one upgrade.
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("PuffinSpeed"), 2);
    EXPECT_EQ(TheGame().GetCurrentCarNumUpgrades(), 1);
    EXPECT_GT(TheGame().GetCurrentPlayerCarStatWithUpgrades(UpgradeType::Speed), stock);

    // The first is no identifier at all; the second is well formed but belongs to no car. Both end
    // at the same default car without upgrades.
    for (const char* stored : {"nonsense", "12345678-0000-0000-0000-000000000000"}) {
        KelvoPlayerPrefs::SetString("PlayerCar", stored);
        Enter();
        EXPECT_EQ(TheGame().PlayerCar()->Name(), "Pipit");
        EXPECT_EQ(TheGame().GetCurrentCarNumUpgrades(), 0);
    }
}

TEST_F(GameRoot, AStoredUpgradeLevelReadsAsOneThatTheUpgradeTableHas) {
    Enter();
    TheGame().SetPlayerCar(TheGame().GetCarDataList().GetCarGuidByName("Puffin"));
    const auto& tables = TheGame().GetUpgradeDataList().UpgradeDatas();
    const int top = std::ranges::find(tables, UpgradeType::Speed, &UpgradeData::GetUpgradeType)->NumberOfLevels();
    ASSERT_GT(top, 2);
    // Levels are held between 1 and the table's top when read: one above the top gives the top,
    // and 0 gives 1. The check above ensures that 2 lies strictly inside, so it must pass
    // unchanged.
    const std::pair<int, int> cases[] = {{INT32_MAX, top}, {top + 1, top}, {2, 2}, {0, 1}, {INT32_MIN, 1}};
    for (const auto& [stored, level] : cases) {
        KelvoPlayerPrefs::SetInt("PuffinSpeed", stored);
        EXPECT_EQ(TheGame().GetCurrentCarUpgradeLevel(UpgradeType::Speed), level) << stored;
        EXPECT_EQ(TheGame().GetCurrentCarNumUpgrades(), level - 1) << stored;
    }
}

TEST_F(GameRoot, TheWalletRefillsAtZeroAndItsLifetimeOnlyGrows) {
    Enter();
    CurrencyManager& wallet = TheGame().GetCurrencyManager();
    wallet.AddStartingCurrency();
    const int grant = wallet.Coins();
    // The balance is not zero at this point, so the call adds nothing. After everything is spent
    // the next call grants again, which makes the lifetime total two grants, as spending does not
    // reduce it.
    wallet.AddStartingCurrency();
    wallet.UpdateCurrency(CurrencyType::Coins, -grant, "", "");
    wallet.AddStartingCurrency();
    Enter();
    EXPECT_GT(grant, 0);
    EXPECT_EQ(TheGame().GetCurrencyManager().Coins(), grant);
    EXPECT_EQ(CurrencyManager::CoinsLifetime(), 2 * grant);
}

TEST_F(GameRoot, ABadCatalogueIsRefusedByName) {
    const auto refusal = [this] {
        EXPECT_FALSE(Scenes::Current().Load("MainScene"));
        return m_log.TakeErrors().at(0);
    };
    // These members follow the ones WriteEvent already gives, and the later of two equal keys
    // counts: the empty group list replaces the five stages.
    const std::pair<const char*, const char*> cases[] = {
        {R"("m_opponents": [{"m_carName": "Dodo"}])", R"("Test Cup" names the unknown car "Dodo")"},
        {R"("m_raceTrackGroups": [{"m_raceTrackIds": ["Moon"]}])", R"("Test Cup" names the unknown track "Moon")"},
        {R"("m_raceTrackGroups": [])", R"("Test Cup" has no stage)"}};
    for (const auto& [members, reason] : cases) {
        WriteEvent(members);
        EXPECT_THAT(refusal(), testing::HasSubstr(reason));
    }
    WriteEvent();
    // Eleven entries but only ten different names, since "j" appears twice.
    WriteAsset("catalogues/OpponentNames.json",
               R"({"m_opponentNames": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "j"]})");
    EXPECT_THAT(refusal(), testing::HasSubstr("needs 11 different names"));
}

TEST(Boosts, RandomOffersDifferUntilEveryTypeIsTaken) {
    const StageBoostData drawn = StageBoostData{.BoostDatas = std::vector<BoostData>(9)}.Draw();
    std::set<BoostType> types;
    // Seven types can be drawn, so the first seven of the nine offers must all differ; the last
    // two may repeat a type, though still one that can be drawn.
    for (int i = 0; i < 7; ++i) types.insert(drawn.BoostDatas[i].GetBoostType());
    EXPECT_EQ(types.size(), 7u);
    for (const BoostData& offer : drawn.BoostDatas) EXPECT_TRUE(BoostData::CanBeDrawn(offer.GetBoostType()));
}

}  // namespace
