/*
 * Measures an object's content and runs layout over a tree. LayOutNow first gathers the enabled
 * Arrangers of each visited object, then settles all widths before any height, because a wrapped
 * label's height depends on its width.
 */
#include "engine/canvas/layout/Layout.h"

#include <vector>

std::optional<float> MeasureContent(const SceneObject& a_object, Axis a_axis) {
    // The first enabled Measurable decides; later ones on the same object are not asked.
    for (const auto& component : a_object.Components()) {
        auto* content = dynamic_cast<Measurable*>(component.get());
        if (content && component->IsEnabled()) return content->Measure(a_axis);
    }
    return std::nullopt;
}

void LayOutNow(SceneObject& a_root) {
    std::vector<std::vector<Arranger*>> objects;
    a_root.VisitTree(false, [&objects](const SceneObject& a_object) {
        auto arrangers = a_object.GetComponents<Arranger>();
        std::erase_if(arrangers,
                      [](Arranger* a_arranger) { return !dynamic_cast<Component&>(*a_arranger).IsEnabled(); });
        if (!arrangers.empty()) objects.push_back(std::move(arrangers));
    });
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const auto& arrangers : objects) {
            // Every Fit comes before any Arrange on the object, since arranging children reads the
            // rectangle that Fit may resize.
            for (Arranger* arranger : arrangers) arranger->Fit(axis);
            for (Arranger* arranger : arrangers) arranger->Arrange(axis);
        }
    }
}
