#pragma once

#include <optional>

#include "engine/core/data/Boxed.h"
#include "ui/names/ScreenNames.h"

// All templates share one run of indices: the screens, then the popups, then the overlays. None has the index -1.

int EnumToResourceIndex(ScreenNames a_name);
int EnumToResourceIndex(PopupNames a_name);
int EnumToResourceIndex(OverlayNames a_name);
/// Nothing for a value of any other enumeration.
std::optional<int> EnumToResourceIndex(EnumValue a_name);
/// ScreenNames::None for an index that nothing has.
EnumValue ResourceIndexToEnum(int a_resourceIndex);
/// Of the screen, else the popup, else the overlay of exactly that name.
std::optional<int> NameToResourceIndex(std::string_view a_id);

bool IsScreen(int a_resourceIndex);
bool IsPopup(int a_resourceIndex);
bool IsOverlay(int a_resourceIndex);
