#pragma once

#include <functional>
#include <span>
#include <string>

#include "devtools/gui/GuiSkin.h"
#include "engine/core/math/Rect.h"

/// The immediate-mode controls of the developer tools, for use inside GuiComponent::OnGui. Places count from the
/// window's upper left corner, in pixels unless WithSkin scales them. Whatever takes a Contents closes itself properly
/// when that throws.
namespace Gui {

using Contents = std::function<void()>;

void WithSkin(const GuiSkin& a_skin, float a_scale, const Contents& a_contents);

// These are placed by hand.
/// Without a style it cannot be seen, but can be pressed.
bool ButtonAt(const Rect& a_place, const std::string& a_label, const GuiStyle* a_style);
/// The text is centred. It takes no input.
void LabelAt(const Rect& a_place, const std::string& a_text, float a_fontSize, const GuiStyle& a_style);
void Area(const Rect& a_place, const GuiStyle& a_style, const Contents& a_contents);

// These follow one another down an Area.
/// Fills the rest of the area.
void ScrollView(Vec2& a_position, const Contents& a_contents);
/// A box of full width.
void Group(const GuiStyle& a_style, const Contents& a_contents);
/// Its controls stand side by side after the label, which also tells them from those of other rows.
void Row(const std::string& a_label, const Contents& a_contents);
/// Tells the controls inside from others with the same labels.
void Scope(const std::string& a_name, const Contents& a_contents);
void Disabled(const Contents& a_contents);
void Space(float a_height);
void Label(const std::string& a_text);
bool Button(const std::string& a_label);
bool Button(const std::string& a_label, const GuiStyle& a_style);
/// Each gives the value as the user has left it.
bool Toggle(const std::string& a_label, bool a_value);
std::string TextField(std::string a_text);
int SelectionGrid(int a_selected, std::span<const std::string> a_labels, int a_columns);

}  // namespace Gui
