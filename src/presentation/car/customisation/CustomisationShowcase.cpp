/*
 * Drives a car's customisation by a timer, as a demonstration. Each interval turns a running
 * counter into a category and a variant, fits that variant and, after the first round, sets off
 * the sparkles.
 */
#include <cstdlib>

#include "engine/scene/Time.h"
#include "presentation/car/customisation/CarCustomisationController.h"

/// For the scene "Workshop": goes round and round the categories, fitting the next variant of each.
class CustomisationShowcase final : public Component {
public:
    static void Describe(Fields<CustomisationShowcase>& a_fields) {
        a_fields.Base<Component>().FIELD(m_car).FIELD(m_interval);
    }

private:
    void OnUpdate() override {
        m_wait += Time::Delta();
        if (!m_car || m_wait < m_interval) return;
        m_wait = 0.0f;
        // The quotient is the round and the remainder the category: with 14 categories, change 30
        // is round 2, category 2. Three variants there would give variant 2 % 3 = 2.
        const auto [round, index] = std::div(m_changes++, CarCustomisationController::k_categoryCount);
        const auto category = static_cast<CarCustomisationController::CustomisationCategory>(index);
        const auto count = static_cast<int>(m_car->GetCustomisationVariantDataForCategory(category).size());
        // Also keeps the modulo below from dividing by zero.
        if (count == 0) return;
        m_car->SetCustomisation(category, round % count, round == 0);
        if (round > 0) m_car->PlaySparklesEffect(category);
    }

    Handle<CarCustomisationController> m_car;
    float m_interval = 1.0f;  ///< seconds

    float m_wait = 0.0f;
    int m_changes = 0;
};

REGISTER_TYPE(CustomisationShowcase);
