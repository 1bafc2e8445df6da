/*
 * Registers the marker component; the function templates live in the header.
 */
#include "foundation/utilities/ObjectExtensions.h"

REGISTER_TYPE(TransformUtils);
