#pragma once

#include "engine/core/Callback.h"
#include "engine/core/data/Boxed.h"

/// Opens the confirmation that guards the way home from an event.
void AskToForfeitEvent(Callback<const BoxedArray&> a_onClosed);
