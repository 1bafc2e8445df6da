#pragma once

#include "platform/giftcodes/RemoteAttributes.h"

/// Remote attributes from the analytics service's remote configuration, which it starts if need be.
class RemoteAttributesSource final : public RemoteAttributes {
public:
    std::optional<std::string> GetString(std::string_view a_name) override;
    bool GetBool(std::string_view a_name, bool a_default) override;
    void WhenReceived(Callback<> a_callback) override;
};
