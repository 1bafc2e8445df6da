#pragma once

#include <string_view>

#include "assetgen/atlas/FieldSheet.h"
#include "engine/canvas/text/Font.h"

/// Measures the Latin characters of a TrueType file and adds their fields to the sheet. Throws DataError.
void BakeFont(std::string_view a_fileBytes, FieldSheet& a_sheet, Font& a_font);
