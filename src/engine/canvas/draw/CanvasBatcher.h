#pragma once

#include "engine/canvas/draw/CanvasContents.h"

/// Fills the layer's mesh, in window pixels, with as few batches as its order allows.
void BatchLayer(CanvasLayer& a_layer);
