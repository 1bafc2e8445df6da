#pragma once

#include "engine/scene/Component.h"

class CarData;
class KelvoImage;
class KelvoTextPro;

/// One car's card.
class UICarScrollerItem : public Component {
public:
    static void Describe(Fields<UICarScrollerItem>& a_fields);

    void Init(const CarData& a_carData);
    /// Makes it the player's car, and returns to the screen before.
    void OnClick();

private:
    Handle<KelvoImage> m_carImage;
    Handle<KelvoTextPro> m_carName;
    Handle<SceneObject> m_selectedMarker;  ///< shown on the player's own car; may be absent

    const CarData* m_carData = nullptr;
};
