#pragma once

#include <string>

#include "engine/core/data/Fields.h"
#include "engine/scene/Layers.h"

struct KelvoLayerName {
    static void Describe(Fields<KelvoLayerName>& a_fields) { a_fields.FIELD(m_layerName); }

    /// 0 for a name that no layer has.
    int LayerIndex() const { return Layers::Find(m_layerName).value_or(0); }

    std::string m_layerName = "UI";
};
