#pragma once

#include "engine/scene/Component.h"

// On a platform with a store these report its purchases and products. This one has none.

class LogStorePurchaseAttempt : public Component {
public:
    bool LogToAllAnalyticsProviders = false;
};

class LogStoreProductList : public Component {};
