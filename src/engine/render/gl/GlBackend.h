#pragma once

#include <memory>

#include "engine/render/pipeline/RenderBackend.h"

/// Draws with the OpenGL ES 3.0 context that is current, which must outlive it.
std::unique_ptr<RenderBackend> MakeGlBackend();
