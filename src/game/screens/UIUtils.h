#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

class CarData;
class KelvoScreenManager;
class UISprite;

/// What the menus share.
namespace UIUtils {

/// Both are indexed by a position.
inline constexpr std::array<std::string_view, 16> PositionStrings{
    "0", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th", "13th", "14th", "15th"};
inline constexpr std::array<std::string_view, 16> PositionSuffixes{"0",  "st", "nd", "rd", "th", "th", "th", "th",
                                                                   "th", "th", "th", "th", "th", "th", "th", "th"};

/// A position outside the tables reads as position 0.
std::string PositionString(int a_position);
std::string PositionSuffix(int a_position);

/// "61.25"
std::string Seconds(float a_seconds);
/// "v1.0 [id]"
std::string VersionAndUserID(std::string_view a_userId);

/// Throws NullReferenceError without one.
KelvoScreenManager& Screens();
/// Null for no car, or one without a picture.
Asset<UISprite> CarPicture(const CarData* a_car);
/// Null for an unknown track.
Asset<UISprite> TrackPicture(std::string_view a_trackID);

/// The item in the slot. An empty slot is first filled from the template.
template <class Item>
Item& FillSlot(Handle<Item>& a_slot, const Template& a_template, SceneObject& a_parent) {
    if (!a_slot) a_slot = a_template.Instantiate(&a_parent).GetComponent<Item>();
    return *a_slot;
}

}  // namespace UIUtils
