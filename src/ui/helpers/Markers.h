#pragma once

#include "engine/canvas/controls/Scrollbar.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/canvas/graphics/RawImage.h"

// Each adds nothing to its base; it lets templates and code name the kind.

class KelvoImage : public Image {};
class KelvoRawImage : public RawImage {};
class KelvoMask : public StencilMask {};
class KelvoRectMask2D : public RectMask {};
class KelvoScrollbar : public Scrollbar {};
class ImageCanvas : public Component {};
class TextCanvas : public Component {};
class Screenshot : public Component {};
