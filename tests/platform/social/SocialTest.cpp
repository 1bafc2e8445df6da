/*
 * Plays the social services through local files: a test writes what the network or the game
 * service knows, signs in, and checks both the game's view and what was written back. Know() and
 * Known() write and read those files, network.json for the social network and games.json for the
 * game service. Events are noted as words in m_story, and Story() steps a few frames before
 * returning them, so it also serves to let a sign-in finish. Boards have to be added by a test
 * before it reports scores to them.
 */
#include <chrono>
#include <thread>

#include "app/setup/standins/LocalSocial.h"
#include "engine/render/textures/Texture.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "platform/social/KelvoSocial.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/ReadBack.h"

namespace {

class SocialTest : public EngineTest, public SocialProviders {
protected:
    using Scope = SocialLeaderboard::TimeScope;
    using enum KelvoSocial::EScoreFormatType;

    SocialTest() {
        // Gives the board titled Laps the id board-1, under which games.json keeps its scores. The
        // achievement Drifter is looked up there by its title.
        WriteAsset("resources/KelvoSocial.json", R"({"KelvoSocial": {"m_sGameServicesAppID": "7",
            "m_gameServicesLeaderboardIds": [{"m_sTitle": "Laps", "m_nUniqueId": "board-1"}],
            "m_gameServicesAchievementIds": [{"m_sTitle": "Drifter", "m_nUniqueId": "badge-1"}]}})");
        InstallLocalSocial(*m_application);
        Note(KelvoSocial::Events().NetworkLogInSuccess, "in");
        Note(KelvoSocial::Events().NetworkLogInFail, "refused");
        Note(KelvoSocial::Events().NetworkLogOut, "out");
        // Social() dereferences KelvoSocial::Get(), so the service has to be installed before
        // this.
        Note(Social().PostSuccess, "posted");
        Note(Social().PostFail, "unposted");
        Step();
    }

    static KelvoSocial& Social() { return *KelvoSocial::Get(); }
    void Note(Multicast<ESocialProvider>& a_event, const char* a_word) {
        // The provider is added as its number: 2 is the social network, 32 the game services and
        // 64 sharing, so "in2 " is a sign-in to the network. The word is kept as a pointer, which
        // is fine for the literals passed here.
        a_event.Add([this, a_word](ESocialProvider a_provider) { m_story += Format("{0}{1} ", a_word, +a_provider); });
    }
    std::string Story() {
        Step(6);
        // Taking the story also empties it, so each call returns only what happened since the one
        // before.
        return std::exchange(m_story, {});
    }
    void Know(const char* a_file, const std::string& a_json) {
        ASSERT_TRUE(Files::Write(m_host.DataFolder() / "social" / a_file, a_json));
    }
    Json Known(const char* a_file) { return Json::Parse(ReadBack(m_host.DataFolder() / "social" / a_file).value()); }
    static void AddBoard(Scope a_scope) {
        // Times in hundredths of a second, the lowest first, so a smaller score is the better one.
        Social().AddLeaderboard("Laps", {}, a_scope, 1, 10, k_eElapsedTimeHun,
                                KelvoSocial::EScoreSortOrder::k_eLowToHigh, k_eAll);
    }
    // The rows in board order as "name score; ", which checks rank, user and value in one
    // comparison.
    static std::string Board() {
        std::string rows;
        for (int i = 0; i < Social().GetNumScores("Laps"); ++i) {
            rows += Format("{0} {1}; ", Social().GetScoreUser("Laps", i)->m_sName, Social().GetScore("Laps", i));
        }
        return rows;
    }

    static constexpr double k_day = 86'400;
    std::string m_story;
};

TEST_F(SocialTest, SignsInAndOutOrIsRefused) {
    Know("network.json", R"({"refuse": true})");
    Social().LogIn(k_eAll, true);
    EXPECT_EQ(Story(), "refused2 refused32 ");

    Know("network.json",
         R"({"me": {"id": "9", "name": "Wren"}, "friends": [{"id": "2", "installed": "true"}, {"id": "3"}]})");
    Social().LogIn(k_eAll);
    // LogIn() only starts the sign-in. The state changes in the frames that Story() steps.
    EXPECT_FALSE(Social().IsLoggedIn(k_eSocialNetwork));
    EXPECT_EQ(Story(), "in32 in2 ");
    EXPECT_TRUE(Social().IsLoggedIn(k_eSocialNetwork | k_eGameServices));
    EXPECT_EQ(Social().PlayerAlias(), "Wren");
    // The two friends differ only in id and in "installed", and just one of them is counted.
    EXPECT_EQ(Social().NumFriends(k_eAll), 1);
    // The code exists at this point, or value() would throw, and it must not show up in the log.
    EXPECT_FALSE(m_log.Take(Social().ServerAuthCode().value()));

    CCPAConsent::LimitDataUse();
    EXPECT_EQ(Known("network.json")["dataProcessing"].Dump(), R"(["LDU"])");
    Social().LogOut(k_eAll);
    EXPECT_EQ(Story(), "out2 out32 ");
    EXPECT_FALSE(Social().ServerAuthCode());
}

TEST_F(SocialTest, ABoardKeepsThePlayersBestAndMergesSoundScoresOfFriends) {
    // The first two friends are sound, with a score as a number and as text. The others are not: a
    // score that is no number, an id with an equals sign, and no id at all.
    Know("network.json",
         R"({"friends": [{"id": "2", "name": "Local Player", "score": 45}, {"id": "3", "name": "Ivo", "score": "40"},
        {"id": "4", "score": "fast"}, {"id": "a=b", "score": 1}, {"score": 2}]})");
    AddBoard(Scope::AllTime);
    Social().LogIn(k_eAll);
    Story();
    for (const int score : {50, 60, 40, 40}) Social().ReportScore("Laps", score, k_eAll);
    // The second Local Player is the friend with id 2, who merely has the same name: users are
    // told apart by id. Of the player's own 50, 60, 40 and 40 a single 40 is left.
    EXPECT_EQ(Board(), "Ivo 40; Local Player 40; Local Player 45; ");
    // The units differ by service: 40 hundredths of a second are stored as 400, ten times as many,
    // while the network keeps the text "40".
    EXPECT_EQ(Known("games.json")["scores"]["board-1"], Json(400));
    EXPECT_EQ(Known("network.json")["me"]["score"], Json("40"));

    Social().LogOut(k_eSocialNetwork);
    EXPECT_EQ(Board(), "Local Player 40; ");
    EXPECT_EQ(Social().Users().size(), 1u);
}

TEST_F(SocialTest, FriendsScoresMergeOnceAndLeaveWithTheFriend) {
    Know("network.json", R"({"friends": [{"id": "3", "name": "Ivo", "score": "40"}]})");
    AddBoard(Scope::AllTime);
    Note(Social().NewLeaderboardData, "board");
    // Raised by hand before any sign-in. The friend's score must lead to one notice of new board
    // data, not several.
    KelvoSocial::Events().NewUserData(k_eSocialNetwork);
    EXPECT_EQ(Story(), "board2 ");

    Social().LogIn(k_eAll);
    Story();
    const auto friendUser = Social().GetScoreUser("Laps", 0);
    ASSERT_TRUE(friendUser);
    EXPECT_EQ(friendUser->m_sName, "Ivo");
    // Scores inserted for the friend during the session have to leave with him as well, not just
    // the one from the file.
    for (const int score : {50, 60}) Social().InsertScore("Laps", score, friendUser->m_nKelvoUserID, false);
    Social().LogOut(k_eSocialNetwork);
    EXPECT_EQ(Social().GetNumScores("Laps"), 0);
}

TEST_F(SocialTest, OnlyTheFirstBoardReachesTheSocialNetwork) {
    Social().LogIn(k_eAll);
    Story();
    // Laps comes first and so holds the one place on the social network. Sprint is turned away
    // there, and adding Laps again must not cost it the place.
    for (const char* name : {"Laps", "Sprint", "Laps"}) {
        Social().AddLeaderboard(name, {}, Scope::AllTime, 1, 10, k_eInteger, KelvoSocial::EScoreSortOrder::k_eHighToLow,
                                k_eAll);
    }
    EXPECT_TRUE(m_log.Take("Only one leaderboard is supported."));
    Social().ReportScore("Sprint", 7, k_eAll);
    Story();
    // Sprint's 7 stays off the network, where only one score can be kept, while the 9 for Laps
    // gets through below.
    EXPECT_FALSE(Known("network.json")["me"].Find("score"));
    Social().ReportScore("Laps", 9, k_eAll);
    Story();
    EXPECT_EQ(Known("network.json")["me"]["score"], Json("9"));
}

TEST_F(SocialTest, AWeeklyBoardForgetsOldScores) {
    // The board saves its scores in the preferences under its own name, so it meets unreadable
    // text there and has to start afresh.
    KelvoPlayerPrefs::SetString("Laps", "junk");
    AddBoard(Scope::Week);
    Social().ReportScore("Laps", 10, k_eAll);
    const auto rival = Social().GetAddUser("Ivo");
    // The first sight of a score sets its date. By day 8 the same 5 is more than a week old and
    // out of date, while a 4 differs from it and counts as new.
    EXPECT_FALSE(Social().IsUserScoreOutOfDate("Laps", rival, 5));
    m_host.AdvanceTime(6 * k_day);
    Social().ReportScore("Laps", 25, k_eAll);
    // On day 6 both scores are within the week and the lower one wins. On day 8 the 10 has
    // expired, which leaves 25, and on day 13 that one is seven days old and goes too.
    EXPECT_EQ(Social().RetrieveLocalTimeScopeScore("Laps"), 10);

    m_host.AdvanceTime(2 * k_day);
    EXPECT_EQ(Social().RetrieveLocalTimeScopeScore("Laps"), 25);
    EXPECT_TRUE(Social().IsUserScoreOutOfDate("Laps", rival, 5));
    EXPECT_FALSE(Social().IsUserScoreOutOfDate("Laps", rival, 4));
    m_host.AdvanceTime(5 * k_day);
    Social().SyncScore("Laps", k_eAll);
    EXPECT_EQ(Board(), "");
}

TEST_F(SocialTest, ScoresAreFormattedAndNeverOverflow) {
    const std::tuple<KelvoSocial::EScoreFormatType, std::int64_t, std::string_view> cases[] = {
        {k_eInteger, 1234, "1,234"},      {k_eFixedPoint2DP, 105, "1.05"},    {k_eFixedPoint1DP, -5, "-0.5"},
        {k_eFixedPoint3DP, 105, "0.105"}, {k_eElapsedTimeSec, 3725, "1.2.5"}, {k_eElapsedTimeHun, 615, "0.0.6.15"}};
    SocialLeaderboard board;
    for (const auto& [format, value, text] : cases) {
        board.m_eScoreFormat = format;
        EXPECT_EQ(board.FormatScore(value), text);
    }
    // The board still has the last format of the loop, hundredths, which are multiplied by ten for
    // the game services. That does not fit in 64 bits here, so the result is empty instead of a
    // wrapped number.
    EXPECT_FALSE(board.ToGameServicesUnits(INT64_MAX));
}

TEST_F(SocialTest, PicturesComeOnlyFromTheWebAndOnlyIfSound) {
    const LoopbackServer server([](const auto& a_visit) {
        return Http::Reply{
            200,
            {},
            a_visit.target == "/junk" ? "junk" : Bitmap(IVec2(a_visit.target == "/huge" ? 1025 : 3, 1)).ToPng()};
    });
    const Path local = m_host.DataFolder() / "local.png";
    // A valid picture, so that only its file address can be the reason for refusing it.
    ASSERT_TRUE(Files::Write(local, Bitmap(IVec2(3)).ToPng()));
    for (const std::string& url :
         {server.Url("/junk"), server.Url("/huge"), "file://" + local.string(), server.Url("/good")}) {
        Social().LogOut(k_eAll);
        Know("network.json", R"({"me": {"id": "1", "picture": {"data": {"url": ")" + url + R"("}}}})");
        Social().LogIn(k_eSocialNetwork);
        Story();
        const auto player = Social().PlayerUser();
        // While the download runs the default picture is shown, so comparing earlier would pass
        // for the bad addresses without proving anything.
        ASSERT_TRUE(StepUntil([&] { return !player->m_socialNetworkPictureRequest; }));
        EXPECT_EQ(player->ProfilePicture() != Social().DefaultProfilePicture(), url.ends_with("good")) << url;
    }

    Know("games.json", R"({"players": [{"id": "5", "name": "Player", "avatar": ")" + server.Url("/good") + R"("}]})");
    KelvoSocial::UserRef pictured;
    KelvoSocial::Events().ProfilePictureLoaded.Add([&](const auto& a_user) { pictured = a_user; });
    Social().RequestUserData({"5"}, k_eAll);
    // Time enough for an avatar asked for at once to be in before the profile is handed over.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(StepUntil([&] { return pictured != nullptr; }));
    // The profile is called Player but has an id of its own, and its picture must not be credited
    // to the signed-in player.
    EXPECT_NE(pictured, Social().PlayerUser());
}

TEST(SocialProviders, AMaskReadsAsTheNamesOfItsBits) {
    // 66 is 64 + 2 and reads as two names. All 28 low bits together have a name of their own, and
    // a bit without one, 1 << 20, is written as its number.
    const std::pair<int, std::string_view> cases[] = {{0, "k_eNone"},
                                                      {2, "k_eSocialNetwork"},
                                                      {66, "k_eSocialNetwork, k_eShare"},
                                                      {0x0FFFFFFF, "k_eAll"},
                                                      {2 | 1 << 20, "k_eSocialNetwork, 1048576"}};
    for (const auto& [mask, text] : cases) {
        EXPECT_EQ(KelvoSocial::ProviderText(static_cast<KelvoSocial::ESocialProvider>(mask)), text) << mask;
    }
}

TEST_F(SocialTest, AchievementsOnlyGrowAndPostsReportWhatHappened) {
    Social().LogIn(k_eAll);
    Story();
    // The lower 20 comes second and must not replace the 30.7 already stored.
    for (const float percent : {30.7f, 20.0f}) Social().ReportAchievement("Drifter", percent);
    EXPECT_EQ(Known("games.json")["achievements"]["Drifter"], Json(30.7f));
    Social().WipeLocalAchievementCache();
    EXPECT_FALSE(KelvoPlayerPrefs::HasKey("Drifter"));

    Social().PostTexture("Look", Texture(Bitmap(IVec2(2))), k_eAll);
    // The picture goes to sharing and to the network. The game services take no posts, so 32 does
    // not appear.
    EXPECT_EQ(Story(), "posted64 posted2 ");
    Social().Post("Look", m_host.DataFolder() / "missing.png", k_eShare);
    EXPECT_EQ(Story(), "unposted64 ");
    // Without graphics there is no picture to take: sharing fails for lack of it, while the
    // network still posts the text.
    Social().PostScreenShot("No graphics here", k_eShare | k_eSocialNetwork);
    RunFor(30);
    EXPECT_EQ(Story(), "unposted64 posted2 ") << "the feed takes no picture";

    // The session is signed in, but the permission for the profile is declined. The request then
    // ends in a sign-out from the network, with no post reported.
    Know("network.json", R"({"signedIn": true, "permissions": {"public_profile": "declined"}})");
    Social().SendRequest("Race me", "Challenge", KelvoSocial::EAudienceFilter::k_eAll, k_eAll);
    EXPECT_EQ(Story(), "out2 ");
}

}  // namespace
