/*
 * Holds the choices that a customisation menu can offer. A common interface gives out the picture,
 * so a menu can show choices without knowing their kind, while the code that fits one uses the
 * concrete class to reach its object, material or number. The values come in through Describe and
 * are only read afterwards, as the classes have no setters.
 */
#pragma once

#include "engine/render/shading/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"

/// One choice within a category of a car's customisation.
class ICustomisationVariantData {
public:
    virtual ~ICustomisationVariantData() = default;
    /// Its picture in a menu.
    virtual const Asset<Sprite>& SpritetRef() const = 0;
};

class CustomisationVariantData_Object final : public ICustomisationVariantData {
public:
    static void Describe(Fields<CustomisationVariantData_Object>& a_fields) {
        a_fields.FIELD(m_object).FIELD(m_uiSprite);
    }

    SceneObject* ObjectRef() const { return m_object.Get(); }
    // The reference leads into this variant, so it must not outlive it.
    const Asset<Sprite>& SpritetRef() const override { return m_uiSprite; }

private:
    Handle<SceneObject> m_object;
    Asset<Sprite> m_uiSprite;
};

class CustomisationVariantData_Material final : public ICustomisationVariantData {
public:
    static void Describe(Fields<CustomisationVariantData_Material>& a_fields) {
        a_fields.FIELD(m_material).FIELD(m_uiSprite);
    }

    const Asset<Material>& MaterialRef() const { return m_material; }
    const Asset<Sprite>& SpritetRef() const override { return m_uiSprite; }

private:
    Asset<Material> m_material;
    Asset<Sprite> m_uiSprite;
};

class CustomisationVariantData_Float final : public ICustomisationVariantData {
public:
    static void Describe(Fields<CustomisationVariantData_Float>& a_fields) {
        a_fields.FIELD(m_float).FIELD(m_uiSprite);
    }

    // Stays 0 unless the described field sets it.
    float FloatRef() const { return m_float; }
    const Asset<Sprite>& SpritetRef() const override { return m_uiSprite; }

private:
    float m_float = 0.0f;
    Asset<Sprite> m_uiSprite;
};
