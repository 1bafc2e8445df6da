#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"

struct QualityLevel {
    static void Describe(Fields<QualityLevel>& a_fields);

    std::string name;
    int samples = 1;               ///< to a pixel of the scene, for smooth edges
    int softwareSamples = 1;       ///< the same without a GPU
    float particleDensity = 1.0f;  ///< share of the authored emission rates
};

/// The levels of quality.json, lowest first, and which one is in use. It starts at the highest.
class QualityLevels {
public:
    QualityLevels();

    static QualityLevels& Current();

    std::span<const QualityLevel> All() const { return m_levels; }
    const QualityLevel& Level() const { return m_levels[m_index]; }
    int Index() const { return m_index; }
    /// Clamped; takes effect at once.
    void SetIndex(int a_index);
    /// The level's number of samples for this machine.
    int Samples() const;

    /// A frame is shown on every n-th vertical blank; 0 does not wait.
    void SetVerticalSyncCount(int a_count);

private:
    std::vector<QualityLevel> m_levels;
    int m_index;
    int m_verticalSyncCount = 0;
};
