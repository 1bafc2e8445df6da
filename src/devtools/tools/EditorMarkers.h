#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "foundation/inspector/InspectorAttributes.h"

// These only mark things for editing tools.

/// A heading above the field.
struct KelvoInspectorDivider : PropertyAttribute {
    explicit KelvoInspectorDivider(std::string a_header = {}, std::string a_subtitle = {})
        : header(std::move(a_header)), subtitle(std::move(a_subtitle)) {}

    std::string header;
    std::string subtitle;
};

/// The field is an event that the tool may raise.
struct TestEventInEditorAttribute : PropertyAttribute {};

class EditorStoreHelper final : public Component {};

class RaceTrackDebugMarker final : public Component {};
