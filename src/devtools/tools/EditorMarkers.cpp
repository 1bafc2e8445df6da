/*
 * Registers two marker components that add no fields or behaviour of their own.
 */
#include "devtools/tools/EditorMarkers.h"

REGISTER_TYPE(EditorStoreHelper);
REGISTER_TYPE(RaceTrackDebugMarker);
