/*
 * Turns a key or a plain string into label text and, in the two cutting modes, replaces the mesh
 * of a line that is too wide. The key and parameter setters lead to LocaliseCurrent, which asks
 * the resolver functions kept in a World service and hands the result to SetText. Cutting happens
 * later, in FillMesh, and changes what is drawn but not the stored text.
 */
#include "ui/text/KelvoText.h"

#include <algorithm>

#include "engine/canvas/UIRect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/helpers/KelvoUIUtils.h"

namespace {

struct Resolvers {
    KelvoText::LocalizationSystem system;
    KelvoText::LocalizationSystemKeyCheck keyCheck;
};

float RightEdge(const TextLayout::Character& a_character) {
    return a_character.cursor.x + a_character.width;
}

// Needs at least one character, since it reads the first and the last.
float WidthOf(const TextLayout& a_layout) {
    return RightEdge(a_layout.characters.back()) - a_layout.characters.front().cursor.x;
}

// Alignments are numbered in rows of three, left first, so 5 / 3 * 3 gives 3: the same row, at the
// left.
Alignment LeftOfRow(Alignment a_alignment) {
    return static_cast<Alignment>(static_cast<int>(a_alignment) / 3 * 3);
}

}  // namespace

REGISTER_TYPE(KelvoText);

void KelvoText::Describe(Fields<KelvoText>& a_fields) {
    a_fields.Base<Text>()
        .FIELD(m_isLocalised)
        .FIELD(m_noLocalisationNeeded)
        .FIELD(m_localisationKey)
        .FIELD(m_customKey);
    a_fields.FIELD(m_localistatonParameter).FIELD(m_horizontalWrapping).FIELD(m_verticalWrapping);
    a_fields.FIELD(m_ellipsisKerning).FIELD(m_useUnicode).FIELD(m_overrideColor).FIELD(m_ellipsisColor);
    a_fields.FIELD(m_forceAlwaysUpdateText).METHOD(ChangedLanguage);
}

void KelvoText::SetLocalisationSystem(LocalizationSystem a_system, LocalizationSystemKeyCheck a_keyCheck) {
    World::Service<Resolvers>() = {std::move(a_system), std::move(a_keyCheck)};
}

const KelvoText::LocalizationSystem& KelvoText::LocalisationSystem() {
    return World::Service<Resolvers>().system;
}

bool KelvoText::LocaliseKeyExists(const std::string& a_key) {
    const LocalizationSystemKeyCheck& keyCheck = World::Service<Resolvers>().keyCheck;
    return keyCheck && keyCheck(a_key);
}

void KelvoText::OnStart() {
    if (m_horizontalWrapping != HorizontalOverflow::Wrap) SetWrap(false);
    LocaliseCurrent();
    Text::OnStart();
}

void KelvoText::SetLocalisationKey(LocalisationKeys a_key) {
    m_isLocalised = true;
    m_localisationKey = a_key;
    LocaliseCurrent();
}

void KelvoText::SetCustomKey(std::string a_key) {
    m_customKey = std::move(a_key);
    SetLocalisationKey(LocalisationKeys::Custom);
}

void KelvoText::SetLocalisationParameter(std::string a_parameter) {
    m_localistatonParameter = std::move(a_parameter);
    LocaliseCurrent();
}

void KelvoText::LocaliseCurrent() {
    if (!m_isLocalised) return;
    const std::string key = LocalisationKey() == LocalisationKeys::Custom ? m_customKey : EnumName(LocalisationKey());
    if (LocaliseKeyExists(key)) return SetText(Localise(key, m_localistatonParameter));
    SetText(key);
    Log::Warning("[KelvoText] - MISSING localised string key {0} - {1}", KelvoUIUtils::GetComponentPath(*this), key);
    SetColor(k_missingKeyColor);
}

void KelvoText::SetText(std::string a_text) {
    Text::SetText(std::move(a_text));
    if (!m_forceAlwaysUpdateText) return;
    SetMeshDirty();
    SetLayoutDirty();
}

void KelvoText::SetHorizontalWrapping(HorizontalOverflow a_mode) {
    Restyle(m_horizontalWrapping, a_mode);
    SetupWrapping();
}

void KelvoText::SetupWrapping() {
    SetWrap(m_horizontalWrapping == HorizontalOverflow::Wrap);
    SetTruncate(m_verticalWrapping == VeritcalOverflow::Truncate);
    if (!CutsLines()) return;

    // These are read before SetPivot, because the bounds are measured from the pivot and change
    // with it.
    UIRect& rect = GetRect();
    const Vec2 oldCentre = rect.Bounds().Center();
    const Vec2 oldMin = rect.OffsetMin();
    const Vec2 oldPosition = rect.AnchoredPosition();
    rect.SetPivot(AnchorToPivot(GetAlignment()));
    // The rectangle is to stay where it is on screen. Its anchor point moves with the pivot when it is stretched.
    const Vec2 shift = oldCentre - rect.Bounds().Center();
    const Vec2 anchorShift = shift - (oldMin + rect.SizeDelta() * rect.Pivot() - oldPosition);
    // The shift is in the rectangle's own space; scale and then rotation bring it into the
    // parent's, where the anchored position is measured.
    const Vec3 turned = GetTransform().LocalRotation() * (GetTransform().LocalScale() * Vec3(shift, 0.0f));
    rect.SetAnchoredPosition(oldPosition + Vec2(turned) - anchorShift);
}

void KelvoText::FillMesh(UIMesh& a_mesh) {
    Text::FillMesh(a_mesh);
    if (CutsLines()) HorizontalEllipsisWrapping(a_mesh, m_horizontalWrapping == HorizontalOverflow::Truncate);
}

// Text::FillMesh has already built the whole text, which stays if it fits. Otherwise the text is
// laid out again as one left-aligned line, at the font size the layout settled on, so that widths
// can be counted from the first character.
void KelvoText::HorizontalEllipsisWrapping(UIMesh& a_toFill, bool a_truncateOnly) {
    TextSettings settings = Settings();
    settings.fontSize = GetLayout().fontSize;
    settings.alignment = LeftOfRow(settings.alignment);
    settings.wrap = false;
    TextLayout text = LayOutText(GetText(), settings);
    const float room = settings.bounds.width;
    if (text.characters.empty() || WidthOf(text) <= room) return;

    a_toFill.clear();
    TextLayout ellipsis = LayOutText(m_useUnicode ? "…" : "...", settings);
    const float ellipsisWidth = a_truncateOnly ? 0.0f : WidthOf(ellipsis);
    // The mesh is empty by now, so a label too narrow for the ellipsis shows nothing.
    if (ellipsisWidth > room) return;

    const float start = text.characters.front().cursor.x;
    // Right edges grow along the line, so the characters that fail are the last ones and resize
    // can drop them by number. With room for 100, an ellipsis of 12 and a kerning of -2, those
    // that end by 90 stay.
    const auto dropped = std::ranges::count_if(text.characters, [&](const TextLayout::Character& a_character) {
        return RightEdge(a_character) - start + ellipsisWidth + m_ellipsisKerning > room;
    });
    text.characters.resize(text.characters.size() - dropped);
    AddCharacters(text, GetColor(), a_toFill);
    if (a_truncateOnly) return;

    // The ellipsis was laid out from the same start, so it moves by the width kept. With a start
    // of -50 and a cut at 40, the dots move by 40 + 50 - 2 = 88.
    const float cut = text.characters.empty() ? start : RightEdge(text.characters.back());
    for (TextLayout::Character& dot : ellipsis.characters) dot.cursor.x += cut - start + m_ellipsisKerning;
    AddCharacters(ellipsis, m_overrideColor ? m_ellipsisColor : GetColor(), a_toFill);
}
