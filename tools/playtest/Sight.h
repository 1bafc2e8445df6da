#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Math.h"
#include "foundation/events/RouterSubscription.h"

class KelvoScreenBase;

/// What a player can see of the user interface. Places are in window pixels.
class Sight : public Trackable {
public:
    Sight();

    /// The screens, popups and overlays that have come in and not begun to leave, oldest first.
    std::vector<std::string> OpenScreens() const;
    /// Back to front, with line breaks as spaces.
    static std::vector<std::string> Labels();
    /// The label that reads so, or else the object of that name. One that nothing covers is preferred.
    static std::optional<Vec2> Find(std::string_view a_name);
    /// The middle of each thing that a press would reach.
    static std::vector<Vec2> Controls();

private:
    void OnCameIn(EnumValue a_code, const Boxed& a_screen);
    void OnLeaving(EnumValue a_code, const Boxed& a_screen);

    std::vector<Handle<KelvoScreenBase>> m_cameIn;
    std::vector<RouterSubscription> m_subscriptions;
};
