#include "platform/social/SocialLeaderboard.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Time.h"

namespace {

/// The fraction is padded to its places, so that 105 hundredths reads 1.05: unpadded, it would read 1.5, ten times as
/// much as was scored.
std::string FixedPoint(std::int64_t a_value, std::size_t a_places) {
    std::string digits = ToText(a_value, Format("D{0}", a_places + 1));
    return digits.insert(digits.size() - a_places, ".");
}

std::optional<std::int64_t> Times(std::int64_t a_value, std::int64_t a_factor) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a_value, a_factor, &product) ? std::nullopt : std::optional(product);
}

}  // namespace

bool SocialLeaderboard::HasExpired() const {
    return m_expiryDate && Time::Now() > *m_expiryDate;
}

int SocialLeaderboard::IndexOf(int a_userID) const {
    const auto found = std::ranges::find(m_scores, a_userID, &SocialScore::m_nKelvoUserID);
    return found == m_scores.end() ? -1 : static_cast<int>(found - m_scores.begin());
}

SocialLeaderboard::Score SocialLeaderboard::At(int a_index) const {
    return a_index >= 0 && a_index < std::ssize(m_scores) ? m_scores[a_index] : nullptr;
}

std::pair<SocialLeaderboard::Score, bool> SocialLeaderboard::Insert(std::int64_t a_value, int a_userID,
                                                                    bool a_keepOnlyUsersBest) {
    Score score = a_keepOnlyUsersBest ? At(IndexOf(a_userID)) : nullptr;
    if (score && !IsBetter(a_value, score->m_nValue)) return {score, false};
    score = score ? Remove(a_userID) : std::make_shared<SocialScore>();
    score->m_nValue = a_value;
    score->m_nKelvoUserID = a_userID;

    const auto place = std::ranges::find_if(m_scores, [&](const Score& a_held) {
        return IsBetter(a_value, a_held->m_nValue) ||
               (a_held->m_nValue == a_value && a_held->m_nKelvoUserID == a_userID);
    });
    if (place != m_scores.end() && (*place)->m_nValue == a_value) return {*place, false};
    return {*m_scores.insert(place, score), true};
}

SocialLeaderboard::Score SocialLeaderboard::Remove(int a_userID) {
    Score score = At(IndexOf(a_userID));
    if (!score) return nullptr;
    std::erase(m_scores, score);
    score->m_eProvider = k_eNone;
    score->m_socialNetworkScore = {};
    return score;
}

void SocialLeaderboard::Forget(ESocialProvider a_providers, std::optional<int> a_playerID) {
    if (!(a_providers & m_eProvider)) return;
    for (const Score& score : std::vector(m_scores)) {
        if (!(score->m_eProvider & a_providers)) continue;
        if (a_providers & k_eSocialNetwork) score->m_socialNetworkScore = {};
        score->m_eProvider = score->m_eProvider & ~a_providers;
        if (!score->m_eProvider && score->m_nKelvoUserID != a_playerID) std::erase(m_scores, score);
    }
    if (a_providers & m_eProvider & k_eSocialNetwork) m_socialNetworkLeaderboard.clear();
    if (a_providers & m_eProvider & k_eGameServices) m_gameServicesLeaderboard.reset();
}

std::string SocialLeaderboard::FormatScore(std::int64_t a_value) const {
    using enum EScoreFormatType;
    switch (m_eScoreFormat) {
        case k_eInteger: return ToText(a_value, "N0");
        case k_eFixedPoint1DP: return FixedPoint(a_value, 1);
        case k_eFixedPoint2DP:
        case k_eMoney2DP: return FixedPoint(a_value, 2);
        case k_eFixedPoint3DP: return FixedPoint(a_value, 3);
        case k_eElapsedTimeMin: return Format("{0}.{1}", a_value / 60, a_value % 60);
        case k_eElapsedTimeSec: return Format("{0}.{1}.{2}", a_value / 3600, a_value % 3600 / 60, a_value % 60);
        case k_eElapsedTimeHun:
            return Format("{0}.{1}.{2}.{3}", a_value / 360'000, a_value % 360'000 / 6000, a_value % 6000 / 100,
                          a_value % 100);
        default: return ToText(a_value);
    }
}

std::optional<std::int64_t> SocialLeaderboard::ToGameServicesUnits(std::int64_t a_value) const {
    using enum EScoreFormatType;
    switch (m_eScoreFormat) {
        case k_eFixedPoint1DP: return a_value / 10;
        case k_eFixedPoint2DP: return a_value / 100;
        case k_eFixedPoint3DP: return a_value / 1000;
        case k_eElapsedTimeMin: return Times(a_value, 60'000);
        case k_eElapsedTimeSec: return Times(a_value, 1000);
        case k_eElapsedTimeHun: return Times(a_value, 10);
        default: return a_value;
    }
}
