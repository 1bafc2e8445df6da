#pragma once

#include "engine/core/data/Enum.h"

/// How a computer driver brakes and accelerates.
NAMED_ENUM(DrivingStyle, Aggressive, Average, Champion, Conservative);
