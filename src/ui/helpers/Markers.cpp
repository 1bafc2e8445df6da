/*
 * Registers the marker component types by name, one entry for each.
 */
#include "ui/helpers/Markers.h"

REGISTER_TYPE(KelvoImage);
REGISTER_TYPE(KelvoRawImage);
REGISTER_TYPE(KelvoMask);
REGISTER_TYPE(KelvoRectMask2D);
REGISTER_TYPE(KelvoScrollbar);
REGISTER_TYPE(ImageCanvas);
REGISTER_TYPE(TextCanvas);
REGISTER_TYPE(Screenshot);
