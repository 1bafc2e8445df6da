#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/data/Boxed.h"
#include "ui/names/ActionNames.h"
#include "ui/names/ScreenNames.h"

class Canvas;
class KelvoAnimatedUI;
class ParticleSystem;
class RectMask;
class SceneObject;

// Throughout, the source is the object of the control that asked; it may be null.

class IScreenEventListener {
public:
    virtual ~IScreenEventListener() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void OnBackButton() = 0;
    virtual void Confirm(SceneObject* a_source) = 0;
    virtual void Cancel(SceneObject* a_source) = 0;
    virtual void Prev(SceneObject* a_source) = 0;
    virtual void Next(SceneObject* a_source) = 0;
    virtual void GoToScreen(ScreenNames a_target, SceneObject* a_source) = 0;
    virtual void OpenPopup(PopupNames a_target, SceneObject* a_source) = 0;
    virtual void Select(int a_index, SceneObject* a_source) = 0;
    virtual void Deselect(int a_index, SceneObject* a_source) = 0;
};

class IRapidActionListener {
public:
    virtual ~IRapidActionListener() = default;
    /// False refuses the action.
    virtual bool RapidActionStart(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) = 0;
    virtual void RapidActionEnd(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) = 0;
    virtual void RapidAction(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) = 0;
    virtual void RapidActionPressure(RapidActionType a_action, float a_pressure, const std::string& a_custom,
                                     SceneObject* a_source) = 0;
};

class IScreenTransitionListener {
public:
    virtual ~IScreenTransitionListener() = default;
    virtual void RefreshContent(const Boxed& a_payload) = 0;
    virtual void OnWillTransitionIn() = 0;
    virtual void OnHasTransitionedIn() = 0;
    virtual void OnWillTransitionOut() = 0;
    virtual void OnHasTransitionedOut() = 0;
};

/// A list that makes its items after its screen was created, and so shows the screen what to rest while it is hidden.
class IScreenScrollList {
public:
    virtual ~IScreenScrollList() = default;
    virtual const std::vector<Handle<Canvas>>& Canvases() const = 0;
    virtual const std::vector<Handle<RectMask>>& RectMasks() const = 0;
    virtual const std::vector<Handle<KelvoAnimatedUI>>& AnimManagers() const = 0;
    virtual const std::vector<Handle<ParticleSystem>>& ParticleSystems() const = 0;
};
