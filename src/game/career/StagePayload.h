#pragma once

/// What the event leaderboard screen is opened with after a stage's race. Times are in seconds.
struct StagePayload {
    bool PlayerWon = false;
    int CoinsAwarded = 0;
    float PlayerTime = 0.0f;
    float OpponentTime = 0.0f;
};
