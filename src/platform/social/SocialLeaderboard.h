#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "platform/social/SocialUser.h"

struct SocialScore {
    SocialProviders::ESocialProvider m_eProvider =
        SocialProviders::k_eNone;  ///< who delivered it; none for a local one
    std::int64_t m_nValue = 0;
    int m_nKelvoUserID = 0;
    Json m_socialNetworkScore;
};

/// One board: its settings, and its scores with the best first.
struct SocialLeaderboard : SocialProviders {
    NESTED_ENUM(EScoreFormatType, k_eInteger, k_eFixedPoint1DP, k_eFixedPoint2DP, k_eFixedPoint3DP, k_eElapsedTimeMin,
                k_eElapsedTimeSec, k_eElapsedTimeHun, k_eMoneyWhole, k_eMoney2DP);
    NESTED_ENUM(EScoreSortOrder, k_eLowToHigh, k_eHighToLow);
    using UserScope = GameServicesSdk::UserScope;
    using TimeScope = GameServicesSdk::TimeScope;
    using Score = std::shared_ptr<SocialScore>;

    /// An equal score is not better.
    bool IsBetter(std::int64_t a_score, std::int64_t a_than) const {
        return m_eScoreOrder == EScoreSortOrder::k_eHighToLow ? a_score > a_than : a_score < a_than;
    }
    /// The social network keeps all-time scores only, so its daily and weekly boards are worked out on the device.
    bool KeepsDayScores() const { return (m_eProvider & k_eSocialNetwork) && m_timeScope != TimeScope::AllTime; }
    bool HasExpired() const;

    /// Of the user's first score; -1 without one.
    int IndexOf(int a_userID) const;
    Score At(int a_index) const;
    /// Gives the score that stands for this one on the board, and whether the board has changed.
    std::pair<Score, bool> Insert(std::int64_t a_value, int a_userID, bool a_keepOnlyUsersBest);
    Score Remove(int a_userID);
    /// Drops what only those providers delivered, but for the player's scores.
    void Forget(ESocialProvider a_providers, std::optional<int> a_playerID);

    std::string FormatScore(std::int64_t a_value) const;
    /// Whole units, and times in milliseconds. Nothing when that does not fit.
    std::optional<std::int64_t> ToGameServicesUnits(std::int64_t a_value) const;

    std::string m_name;
    ESocialProvider m_eProvider = k_eNone;
    EScoreFormatType m_eScoreFormat = EScoreFormatType::k_eInteger;
    EScoreSortOrder m_eScoreOrder = EScoreSortOrder::k_eHighToLow;
    UserScope m_userScope = UserScope::FriendsOnly;
    TimeScope m_timeScope = TimeScope::AllTime;
    int m_nFrom = 1;
    int m_nTo = 1;                         ///< also how many scores the social network is asked for
    std::optional<DateTime> m_expiryDate;  ///< local time
    std::optional<std::string> m_sScoreType;
    std::vector<Score> m_scores;
    Json::Array m_socialNetworkLeaderboard;  ///< the entries of the last reply
    std::optional<GameServicesSdk::Leaderboard> m_gameServicesLeaderboard;
};
