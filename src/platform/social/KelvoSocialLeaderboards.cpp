/*
 * Keeps the leaderboards in memory, the player's bests in the player preferences, and exchanges
 * scores with the providers. A reported score is first compared with the stored best; if it wins
 * it goes through InsertAndPostPlayerScore onto the board and on to the providers. RequestScores
 * syncs every board from the store and then downloads, after which OnScores hands the entries to
 * MergeUserScores and MergeEntry. The store uses the board's name as the key for the best, and the
 * name with a day number for the scores of single days. For daily and weekly boards the best is
 * worked out again from those day scores on each sync.
 */
#include <algorithm>

#include "engine/scene/Time.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "foundation/utilities/StringExtensions.h"
#include "platform/social/KelvoSocial.h"

namespace {

using TimeScope = SocialLeaderboard::TimeScope;
using Stored = std::optional<std::int64_t>;

// Marks an absent score both in the store and in the results of the public methods, so a real
// score of -1 reads as none.
constexpr std::int64_t k_noScore = -1;
constexpr int k_weekDays = 7;
// Bounds the clean-up of weekly boards, which reaches back 364 days.
constexpr int k_prunedDays = 365;

// Whole days since 1 January 1970 in UTC: 18:00 on 2 January 1970 is 1.75 days and gives 1. A new
// day thus starts at midnight UTC, whatever the player's time zone.
int Today() {
    return static_cast<int>((Time::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::k_ticksPerDay);
}
// Board "Race" on day 20000 gives "Race_20000".
std::string DayKey(const std::string& a_board, int a_day) {
    return Format("{0}_{1}", a_board, a_day);
}

Stored StoredScore(const std::string& a_key) {
    const Stored score = ParseNumber<std::int64_t>(KelvoPlayerPrefs::GetString(a_key));
    // A stored -1 becomes an empty result. Text that is not a number is empty already and passes
    // through unchanged, because an empty optional never equals a number.
    return score == k_noScore ? std::nullopt : score;
}

// Writes when nothing is stored or the board ranks the new score higher, and tells whether it
// wrote. With an empty key 120 is stored; after that only a score better than 120 by that board's
// order replaces it.
bool StoreIfBetter(const SocialLeaderboard& a_board, const std::string& a_key, std::int64_t a_score) {
    if (const Stored best = StoredScore(a_key); best && !a_board.IsBetter(a_score, *best)) return false;
    KelvoPlayerPrefs::SetString(a_key, ToText(a_score));
    return true;
}

void LogRefusal(const std::string& a_board, std::string_view a_reason) {
    KelvoCore::Log(Format("KelvoSocial[Leaderboards] - Leaderboard '{0}' {1}!", a_board, a_reason));
}

}  // namespace

KelvoSocial::Leaderboard* KelvoSocial::FindBoard(std::string_view a_name) const {
    const auto found = std::ranges::find(m_leaderboards, a_name, &Leaderboard::m_name);
    return found == m_leaderboards.end() ? nullptr : found->get();
}

const KelvoSocial::GameServicesItem* KelvoSocial::FindLeaderboardId(std::string_view a_name) const {
    const auto found = std::ranges::find(m_gameServicesLeaderboardMap, a_name, &GameServicesItem::m_sTitle);
    return found == m_gameServicesLeaderboardMap.end() ? nullptr : &*found;
}

// Goes through the boards in the order they were added, and passes over those without the social
// network's bit before asking the predicate.
KelvoSocial::Leaderboard* KelvoSocial::FirstSocialNetworkBoard(
    const std::function<bool(const Leaderboard&)>& a_matches) const {
    for (const auto& board : m_leaderboards) {
        if ((board->m_eProvider & k_eSocialNetwork) && a_matches(*board)) return board.get();
    }
    return nullptr;
}

void KelvoSocial::TraceScores(std::string_view a_line) const {
    if (m_bLeaderboardLogging) KelvoCore::Log(Format("KelvoSocial[Leaderboards]: {0}", a_line));
}

bool KelvoSocial::AddLeaderboard(const std::string& a_name, Leaderboard::UserScope a_userScope,
                                 Leaderboard::TimeScope a_timeScope, int a_from, int a_to, EScoreFormatType a_format,
                                 EScoreSortOrder a_order, ESocialProvider a_providers) {
    if (a_name.empty()) {
        KelvoCore::LogWarning("KelvoSocial.AddLeaderboard: leaderboard has a null or empty name!");
        return false;
    }
    const ESocialProvider providers = Active(a_providers);
    // Remembered here because the board can be found by name once it has been filled in below.
    const bool isNew = !FindBoard(a_name);
    Leaderboard& board = isNew ? *m_leaderboards.emplace_back(std::make_unique<Leaderboard>()) : *FindBoard(a_name);
    // Adding a known name again only adds providers. Scope, range, format and order stay as the
    // first call set them.
    board.m_eProvider = board.m_eProvider | providers;
    if (isNew) {
        board.m_name = a_name;
        board.m_userScope = a_userScope;
        board.m_timeScope = a_timeScope;
        board.m_nFrom = a_from;
        board.m_nTo = a_to;
        board.m_eScoreFormat = a_format;
        board.m_eScoreOrder = a_order;
        // Puts the stored best on the new board without posting it, since the mask is empty. It
        // comes after the assignments because the sync finds the board by name and depends on its
        // time scope.
        SyncScore(a_name, k_eNone);
    }
    // Downloaded scores go into the first social network board, so a second one gives up its bit.
    // It stays in the list and still works with the local store and the other provider.
    if ((providers & k_eSocialNetwork) &&
        FirstSocialNetworkBoard([&](const auto& a_other) { return &a_other != &board; })) {
        KelvoCore::LogError(Tagged(k_eSocialNetwork, "Only one leaderboard is supported."));
        board.m_eProvider = board.m_eProvider & ~k_eSocialNetwork;
    }
    // Without an identifier there is nothing to post to, so the bit is withdrawn while the board
    // itself remains.
    if ((providers & k_eGameServices) && !FindLeaderboardId(a_name)) {
        KelvoCore::LogWarning(
            Tagged(k_eGameServices, "'" + a_name + "' is disabled: it is not in the identifier list."));
        board.m_eProvider = board.m_eProvider & ~k_eGameServices;
    } else if ((providers & k_eGameServices) && !m_sGameServicesAppID.empty()) {
        // Built from the board's own fields and not from the arguments, which may differ when the
        // name was already known.
        board.m_gameServicesLeaderboard = {a_name, board.m_userScope, board.m_timeScope, board.m_nFrom, board.m_nTo};
    }
    TraceScores("Added leaderboard '" + a_name + "'.");
    return true;
}

void KelvoSocial::ReportScore(const std::string& a_name, std::int64_t a_score, ESocialProvider a_providers) {
    const Leaderboard* board = FindBoard(a_name);
    if (!board || board->HasExpired()) return LogRefusal(a_name, board ? "has expired" : "not found");
    // Comes before the comparison with the best, since a score that loses there can still count
    // later. Take a weekly board where higher is better, with 900 stored: a 400 today ends at the
    // next line, but once the 900 is more than six days old the 400 may be the week's best.
    if (board->KeepsDayScores()) StoreLocalTimeScopeScore(a_name, a_score);
    if (!StoreIfBetter(*board, a_name, a_score)) return;
    InsertAndPostPlayerScore(a_name, a_score, a_providers);
    TraceScores("ReportScore - " + ToText(a_score));
}

void KelvoSocial::InsertAndPostPlayerScore(const std::string& a_name, std::int64_t a_score,
                                           ESocialProvider a_providers) {
    // Without a player user there is no number to file the score under, but it is still posted.
    if (m_playerUser) InsertScore(a_name, a_score, m_playerUser->m_nKelvoUserID, true);
    PostScore(a_name, a_score, a_providers);
}

void KelvoSocial::StoreLocalTimeScopeScore(const std::string& a_name, std::int64_t a_score) const {
    const Leaderboard* board = FindBoard(a_name);
    // An all-time board needs no day scores, so it writes none. Others keep one score for each
    // day, the best of it.
    if (board && board->m_timeScope != TimeScope::AllTime) StoreIfBetter(*board, DayKey(a_name, Today()), a_score);
}

// More than a read for daily and weekly boards: it works out the best of the current period and
// overwrites the stored one with it. All-time boards just read the stored value.
std::int64_t KelvoSocial::RetrieveLocalTimeScopeScore(const std::string& a_name) const {
    const Leaderboard* board = FindBoard(a_name);
    if (!board) return k_noScore;
    if (board->m_timeScope == TimeScope::AllTime) return StoredScore(a_name).value_or(k_noScore);

    const bool weekly = board->m_timeScope == TimeScope::Week;
    const int today = Today();
    Stored best;
    // On day 20000 a weekly board looks at days 20000 down to 19994, and a daily board only at
    // 20000. Days without a score are passed over.
    for (int age = 0; age < (weekly ? k_weekDays : 1); ++age) {
        const Stored score = StoredScore(DayKey(a_name, today - age));
        if (score && (!best || board->IsBetter(*score, *best))) best = score;
    }
    // Deletes the day scores that have left the week: on day 20000 those of days 19993 down to
    // 19636, which is 358 keys on each call.
    for (int age = k_weekDays; weekly && age < k_prunedDays; ++age)
        KelvoPlayerPrefs::DeleteKey(DayKey(a_name, today - age));

    const std::int64_t score = best.value_or(k_noScore);
    // This is how an old best expires. With no score left in the period it stores -1, which
    // StoredScore reads as none, so the next reported score wins whatever its value.
    KelvoPlayerPrefs::SetString(a_name, ToText(score));
    KelvoCore::Log(Format("KelvoSocial[RetrieveLocalTimeScopeScore]: set {0} {1} high score to: {2}", a_name,
                          weekly ? "weekly" : "daily", score));
    return score;
}

void KelvoSocial::SyncScore(const std::string& a_name, ESocialProvider a_providers) {
    Leaderboard* board = FindBoard(a_name);
    if (!board || board->HasExpired()) return;
    // The retrieval stands before the test for a player on purpose: it refreshes the stored best
    // that is read below, which has to happen even without a player user. If the period holds no
    // score, the player's old entry is taken off the board.
    if (board->KeepsDayScores() && RetrieveLocalTimeScopeScore(a_name) == k_noScore && m_playerUser) {
        board->Remove(m_playerUser->m_nKelvoUserID);
    }
    if (const Stored best = StoredScore(a_name)) InsertAndPostPlayerScore(a_name, *best, a_providers);
}

void KelvoSocial::RequestScores(ESocialProvider a_providers) {
    if (m_leaderboards.empty()) return KelvoCore::Log("KelvoSocial: No Leaderboards when requesting scores.");
    // Stored bests are put on the boards and posted before the download is requested.
    for (const auto& board : m_leaderboards) SyncScore(board->m_name, a_providers);
    if (!(Active(a_providers) & k_eSocialNetwork)) return;
    // The board's upper range limits the download, for instance to 50 scores with m_nTo at 50. If
    // each social network board has expired or there is none, the default limit applies.
    const Leaderboard* board = FirstSocialNetworkBoard(std::not_fn(&Leaderboard::HasExpired));
    RequestSocialNetworkScores(board ? board->m_nTo : m_nDefaultScoreToIndex);
}

void KelvoSocial::RequestScores(const std::string& a_name, ESocialProvider) const {
    if (!FindBoard(a_name)) LogRefusal(a_name, "not found");
}

void KelvoSocial::RequestSocialNetworkScores(int a_count) {
    Say(k_eSocialNetwork, "Requesting leaderboard scores...");
    // The user fields are requested with every score, because MergeEntry may have to create the
    // user from the entry alone.
    Network().Get(Format("{0}/scores?limit={1}&fields=user.fields({2}),score,application", m_sSocialNetworkAppKey,
                         a_count, UserFields()),
                  {this, &KelvoSocial::OnScores});
}

void KelvoSocial::OnScores(const Reply& a_reply) {
    if (!a_reply.error.empty()) return Say(k_eSocialNetwork, "Scores not received, error: " + a_reply.error);
    // The player may have signed out during the request. Merging now would bring back users and
    // scores that LogOut has removed.
    if (!Network().IsLoggedIn()) return;
    // Expired boards are accepted here, unlike in RequestScores, where they only lose their say in
    // the limit.
    Leaderboard* board = FirstSocialNetworkBoard([](const Leaderboard&) { return true; });
    if (!board) return KelvoCore::LogError(Tagged(k_eSocialNetwork, "There is no leaderboard to put the scores into."));

    Json::Array& entries = board->m_socialNetworkLeaderboard;
    // An answer that is not a JSON object leaves the earlier entries in place, while an object
    // without a "data" list empties them.
    if (const auto answer = Json::TryParse(a_reply.raw); answer && answer->AsObject()) {
        const Json::Array* data = (*answer)["data"].AsArray();
        entries = data ? *data : Json::Array{};
    }
    Say(k_eSocialNetwork, entries.empty() ? "No scores received." : ToText(entries.size()) + " scores received.");
    // Merging can add users, so it runs before the pictures are requested.
    MergeUserScores(k_eSocialNetwork);
    RequestSocialNetworkPictures();
}

// Only social network entries are merged. For other providers the call comes down to the event at
// the end, which is raised even when nothing was merged.
void KelvoSocial::MergeUserScores(ESocialProvider a_providers) {
    for (const auto& board : m_leaderboards) {
        if (!(Active(a_providers) & board->m_eProvider & k_eSocialNetwork)) continue;
        for (const Json& entry : board->m_socialNetworkLeaderboard) MergeEntry(*board, entry);
    }
    NewLeaderboardData(Active(a_providers));
}

void KelvoSocial::MergeEntry(const Leaderboard& a_board, const Json& a_entry) {
    const Text text = TextAt(a_entry, "score");
    // The score may be sent as text or as a number, so "250" and 250 both give 250.
    const Stored value = text ? ParseNumber<std::int64_t>(*text) : a_entry["score"].AsInteger();
    // The user's identifier becomes part of a preferences key in GetUserScoreAge, so it must be
    // valid for that. Checking before the user is looked up keeps a rejected entry from adding a
    // user.
    if (!value || !Prefs::IsValidKey(TextAt(a_entry["user"], "id").value_or(""))) return;
    const UserRef user = GetAddSocialNetworkUser(a_entry["user"]);
    if (!user || IsUserScoreOutOfDate(a_board.m_name, user, *value)) return;
    const ScoreRef score = InsertScore(a_board.m_name, *value, user->m_nKelvoUserID, true);
    // Only the best score of a user is kept, so the one returned may hold another value than this
    // entry. The provider and the entry are then not attached to it.
    if (score->m_nValue != *value) return;
    score->m_eProvider = score->m_eProvider | k_eSocialNetwork;
    score->m_socialNetworkScore = a_entry;
}

// Judges age by how long a score has stayed the same on this device. Scores of an all-time board
// never go out of date.
bool KelvoSocial::IsUserScoreOutOfDate(const std::string& a_name, const UserRef& a_user, std::int64_t a_score) const {
    const Leaderboard* board = FindBoard(a_name);
    if (!board || !a_user || board->m_timeScope == TimeScope::AllTime) return false;
    // On daily and weekly boards the downloaded score of the player is always refused, since the
    // day scores stored here decide which one still counts.
    if (a_user == m_playerUser) {
        TraceScores("The player's score comes from this device.");
        return true;
    }
    const int age = GetUserScoreAge(a_name, a_user->SocialNetworkID().value_or(""), a_score);
    // The limit itself is still accepted: on a weekly board a score first seen on day 100 is kept
    // on day 107 with age 7 and refused on day 108. On a daily board age 1 is kept and age 2 is
    // not.
    const bool stale = age > (board->m_timeScope == TimeScope::Week ? k_weekDays : 1);
    if (stale) TraceScores(Format("The score {0} of {1} has not changed for {2} days.", a_score, a_user->m_sName, age));
    return stale;
}

// Keeps one record for each board and user, made of the score and the day it was first seen. A
// score of 500 seen on day 20000 is stored as "500_20000", and the same score on day 20003 has age
// 3. If it is 650 by then, the record becomes "650_20003" and the age is 0. So asking can also
// write.
int KelvoSocial::GetUserScoreAge(const std::string& a_name, const std::string& a_userID, std::int64_t a_newScore) {
    const std::string key = a_name + '_' + a_userID;
    // The underscore belongs to the comparison: without it a score of 50 would match a record that
    // starts with 500.
    const std::string prefix = ToText(a_newScore) + '_';
    if (const std::string record = KelvoPlayerPrefs::GetString(key); record.starts_with(prefix)) {
        if (const auto day = ParseNumber<int>(record.substr(prefix.size())); day && *day >= 0) return Today() - *day;
    }
    // Reached for a new score, and also when the recorded day is unreadable or negative; counting
    // then starts today.
    KelvoPlayerPrefs::SetString(key, prefix + ToText(Today()));
    return 0;
}

KelvoSocial::ScoreRef KelvoSocial::InsertScore(const std::string& a_name, std::int64_t a_value, int a_kelvoUserID,
                                               bool a_keepOnlyUsersBestScore) {
    Leaderboard* board = FindBoard(a_name);
    if (!board) return nullptr;
    auto [score, inserted] = board->Insert(a_value, a_kelvoUserID, a_keepOnlyUsersBestScore);
    // The user is looked up only for the log line. A score is inserted even if no user has that
    // number.
    if (const UserRef user = GetUser(a_kelvoUserID); inserted && user) {
        TraceScores(Format("Inserting score {0} by user {1}", a_value, user->m_sName));
    }
    return score;
}

void KelvoSocial::PostScore(const std::string& a_name, std::int64_t a_score, ESocialProvider a_providers) {
    TraceScores(Format("posting score {0} to {1}", a_score, a_name));
    const Leaderboard* board = FindBoard(a_name);
    if (!board) return;
    // A provider must be active and also belong to this board, so a bit withdrawn in
    // AddLeaderboard stops posting here.
    const ESocialProvider providers = Active(a_providers) & board->m_eProvider;
    if ((providers & k_eSocialNetwork) && m_sSocialNetworkPlayerUserID)
        PostToSocialNetwork(*m_sSocialNetworkPlayerUserID, a_score);
    if (providers & k_eGameServices) PostToGameServices(*board, a_score);
}

void KelvoSocial::PostToSocialNetwork(const std::string& a_userID, std::int64_t a_score) {
    Say(k_eSocialNetwork, Format("Posting leaderboard score ({0})...", a_score));
    const auto report = [](const Reply& a_reply) {
        const bool posted = a_reply.error.empty() && StringExtensions::ToLower(a_reply.raw) == "true";
        Say(k_eSocialNetwork, posted ? "Score post succeeded." : "Score post failed.");
    };
    // The permissions are checked for each post because they may have been refused or changed
    // since sign-in. The values are captured by copy, as the answer arrives later.
    CheckPermissions(m_sSocialNetworkPublishPermissions, [report, a_userID, a_score](bool a_granted) {
        // An empty reply has no error but no "true" either, so it is reported as a failed post.
        if (!a_granted) return report({});
        // The identifier becomes part of the path and is therefore escaped.
        Network().Post(Http::Escape(a_userID) + "/scores", {"score", ToText(a_score)}, report);
    });
}

void KelvoSocial::PostToGameServices(const Leaderboard& a_board, std::int64_t a_score) const {
    // IsLoggedIn also wants the player user to carry the provider's bit, so nothing is posted
    // between authentication and the filling of the user.
    if (!IsLoggedIn(k_eGameServices)) return;
    const GameServicesItem* item = FindLeaderboardId(a_board.m_name);
    if (!item) return Say(k_eGameServices, "Leaderboard '" + a_board.m_name + "' was not found.");
    // The board converts the score to the unit the game services expect. No value means it does
    // not fit, and nothing is sent.
    const Stored value = a_board.ToGameServicesUnits(a_score);
    if (!value) return Say(k_eGameServices, Format("The score {0} is too large to post.", a_score));
    TraceScores(Format("Reporting {0} to {1}", *value, item->m_nUniqueId));
    GameServices().ReportScore(item->m_nUniqueId, *value);
}

KelvoSocial::ScoreRef KelvoSocial::RemoveScore(const std::string& a_name, int a_kelvoUserID) {
    Leaderboard* board = FindBoard(a_name);
    return board ? board->Remove(a_kelvoUserID) : nullptr;
}

// Takes the user's scores off every board but leaves the stored bests alone, and raises no event,
// unlike the overload for providers.
void KelvoSocial::RemoveScores(int a_kelvoUserID) {
    const auto isTheirs = [a_kelvoUserID](const ScoreRef& a_score) { return a_score->m_nKelvoUserID == a_kelvoUserID; };
    for (const auto& board : m_leaderboards) std::erase_if(board->m_scores, isTheirs);
}

void KelvoSocial::RemoveScores(ESocialProvider a_providers) {
    // Empty when there is no player user, so that no number is mistaken for the player's.
    const auto player = m_playerUser ? std::optional(m_playerUser->m_nKelvoUserID) : std::nullopt;
    for (const auto& board : m_leaderboards) board->Forget(Active(a_providers), player);
    NewLeaderboardData(Active(a_providers));
}

int KelvoSocial::GetNumScores(const std::string& a_name) const {
    const Leaderboard* board = FindBoard(a_name);
    return board ? static_cast<int>(board->m_scores.size()) : 0;
}

// An unknown board gives null just as an absent score does, so the three getters below need only
// one test.
KelvoSocial::ScoreRef KelvoSocial::FindScore(std::string_view a_name, int a_index) const {
    const Leaderboard* board = FindBoard(a_name);
    return board ? board->At(a_index) : nullptr;
}

std::int64_t KelvoSocial::GetScore(const std::string& a_name, int a_index) const {
    const ScoreRef score = FindScore(a_name, a_index);
    return score ? score->m_nValue : k_noScore;
}

std::string KelvoSocial::GetFormattedScore(const std::string& a_name, int a_index) const {
    const ScoreRef score = FindScore(a_name, a_index);
    // The second lookup needs no test, since a score was found only because the board exists.
    return score ? FindBoard(a_name)->FormatScore(score->m_nValue) : "";
}

KelvoSocial::UserRef KelvoSocial::GetScoreUser(const std::string& a_name, int a_index) const {
    const ScoreRef score = FindScore(a_name, a_index);
    return score ? GetUser(score->m_nKelvoUserID) : nullptr;
}

int KelvoSocial::GetUserScoreIndex(const std::string& a_name, int a_kelvoUserID) const {
    const Leaderboard* board = FindBoard(a_name);
    return board ? board->IndexOf(a_kelvoUserID) : -1;
}

// Without a player user this gives -1, the same as for an unknown board.
int KelvoSocial::GetPlayerScoreIndex(const std::string& a_name) const {
    return m_playerUser ? GetUserScoreIndex(a_name, m_playerUser->m_nKelvoUserID) : -1;
}

// An expired board refuses new scores and is skipped by SyncScore, but the scores it already holds
// can still be read. An unknown name is ignored.
void KelvoSocial::SetLeaderboardExpiryDate(const std::string& a_name, DateTime a_expiryDate) {
    if (Leaderboard* board = FindBoard(a_name)) board->m_expiryDate = a_expiryDate;
}

std::optional<DateTime> KelvoSocial::GetLeaderboardExpiryDate(const std::string& a_name) const {
    const Leaderboard* board = FindBoard(a_name);
    return board ? board->m_expiryDate : std::nullopt;
}

// False for an unknown board too, although ReportScore refuses that one as well.
bool KelvoSocial::HasLeaderboardExpired(const std::string& a_name) const {
    const Leaderboard* board = FindBoard(a_name);
    return board && board->HasExpired();
}

void KelvoSocial::SetLeaderboardScoreType(const std::string& a_name, std::string a_type) {
    if (Leaderboard* board = FindBoard(a_name)) board->m_sScoreType = std::move(a_type);
}

// Empty both for an unknown board and for one whose type has not been set.
KelvoSocial::Text KelvoSocial::GetLeaderboardScoreType(const std::string& a_name) const {
    const Leaderboard* board = FindBoard(a_name);
    return board ? board->m_sScoreType : std::nullopt;
}

void KelvoSocial::ShowNativeLeaderboardUI(const std::string& a_name, ESocialProvider a_providers) const {
    if (Active(a_providers) & k_eGameServices) GameServices().ShowLeaderboardUI(a_name);
}
