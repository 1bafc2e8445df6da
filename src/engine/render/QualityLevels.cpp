/*
 * Loads the quality levels, keeps the index of the one in use, and picks its sample count by
 * whether the backend renders in software.
 */
#include "engine/render/QualityLevels.h"

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"

void QualityLevel::Describe(Fields<QualityLevel>& a_fields) {
    a_fields.FIELD(name).FIELD(samples).FIELD(softwareSamples).FIELD(particleDensity);
}

QualityLevels::QualityLevels()
    : m_levels(*Assets::Require<std::vector<QualityLevel>>("quality")), m_index(static_cast<int>(m_levels.size()) - 1) {
    // Without levels the index would be -1, and both Level() and the clamp in SetIndex() need at
    // least one.
    if (m_levels.empty()) throw DataError("quality.json: there is no level");
}

QualityLevels& QualityLevels::Current() {
    return World::Service<QualityLevels>();
}

void QualityLevels::SetIndex(int a_index) {
    // With three levels, 5 becomes 2 and -1 becomes 0.
    m_index = Clamp(a_index, 0, static_cast<int>(m_levels.size()) - 1);
}

int QualityLevels::Samples() const {
    return RenderSystem::Current().Backend().Info().isSoftware ? Level().softwareSamples : Level().samples;
}

void QualityLevels::SetVerticalSyncCount(int a_count) {
    m_verticalSyncCount = a_count;
    Host::Current().SetVerticalSync(a_count > 0);
}
