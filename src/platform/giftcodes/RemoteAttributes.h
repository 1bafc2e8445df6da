#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// Values configured remotely, as the analytics service answers them. The game installs one with World::Install.
class RemoteAttributes {
public:
    virtual ~RemoteAttributes() = default;

    virtual std::optional<std::string> GetString(std::string_view a_name) = 0;
    virtual bool GetBool(std::string_view a_name, bool a_default) = 0;
    /// Called whenever new values have arrived, until the callback's owner is gone.
    virtual void WhenReceived(Callback<> a_callback) = 0;
};
