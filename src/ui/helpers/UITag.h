#pragma once

#include <string>

#include "engine/canvas/UIComponent.h"
#include "foundation/events/RouterSubscription.h"
#include "foundation/serializable/SerializableEnum.h"

NAMED_ENUM(UITagNames, None, Default, Button1, Button2, Button3, Custom);

using UITagNamesClass = SerializableEnum<UITagNames>;

/// Implemented by a component that routes FindUITag with the BoxedArray {tag text, this}.
class ITagSearcher {
public:
    virtual ~ITagSearcher() = default;
    virtual void OnFoundTarget(UIRect& a_target, const std::string& a_tag) = 0;
};

/// Names a rectangle so that it can be found without a reference. Case and spaces do not count.
class UITag : public UIComponent {
public:
    static void Describe(Fields<UITag>& a_fields);

    UITagNames Tag() const { return m_tagName.Value(); }
    /// A tag that had no name starts to answer at its next Setup.
    void SetCustomTag(const std::string& a_customTag);
    void Setup();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCanvasChanged() override;

    /// False withdraws the tag.
    virtual bool IsValid() const { return true; }

private:
    std::string OwnName() const { return Tag() == UITagNames::Custom ? m_customTag : EnumName(Tag()); }
    void Subscribe();
    void Unsubscribe() { m_subscription.reset(); }
    void OnFindUITag(EnumValue a_event, const Boxed& a_parameter);

    UITagNamesClass m_tagName;
    std::string m_customTag = "Custom1";

    Handle<Canvas> m_canvas;
    bool m_state = false;  ///< whether the canvas was enabled when last seen
    std::optional<RouterSubscription> m_subscription;
};
