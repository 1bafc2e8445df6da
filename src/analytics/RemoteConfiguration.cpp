/*
 * Reads remote configuration values, applies them to component fields and announces new data.
 * Typed reads all pass through ReadAs, which fetches text from GetABTestAttributeString and parses
 * it, so the service only has to deal in text. Values reach a component either as a message to its
 * SetAttribute method or by writing a field that RegisterRemoteField has allowed beforehand.
 * ProcessABTestData updates the sampling rate and then calls the listeners in three steps.
 */
#include <cstdint>

#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"

namespace {

// Joins the parts with a dot, so "Shop" and "Price" give "Shop.Price". Registration and lookup of
// remote fields both use it and must go on building the same key.
std::string ItemKey(std::string_view a_item, std::string_view a_attribute) {
    return Format("{0}.{1}", a_item, a_attribute);
}

template <class T>
T ReadAs(std::string_view a_attribute, T a_default, KelvoAnalytics::Providers a_providers) {
    // The default travels along as text, so a missing answer comes back as the default itself. The
    // fallback below covers an answer of the wrong kind: with a default of 5, " +7 " gives 7 and
    // "abc" gives 5.
    const std::string answer = KelvoAnalytics::GetABTestAttributeString(a_attribute, ToText(a_default), a_providers);
    return ParseAttribute<T>(answer).value_or(a_default);
}

/// Empty unless the field has one of these types and the text spells a value of it.
template <class... Types>
Boxed ParseFor(const FieldInfo& a_field, std::string_view a_text) {
    Boxed parsed;
    const auto tryType = [&]<class T>(std::optional<T> a_value) {
        // The text "1" parses as an int and as a float alike, so the field's own type decides
        // which result is kept. For a float field the int is passed over and the float stored. A
        // bool field needs the word true or false, so "1" leaves the result empty.
        if (a_value && a_field.Type() == typeid(T)) parsed = *a_value;
    };
    (tryType(ParseAttribute<Types>(a_text)), ...);
    return parsed;
}

}  // namespace

KelvoAnalytics::Providers KelvoAnalytics::GetConfigProviders(Providers a_providers) {
    const KelvoAnalytics* self = Get();
    return self ? self->Running(a_providers == k_eNone ? self->m_eDefaultConfigProviders : a_providers) : k_eNone;
}

std::string KelvoAnalytics::GetABTestAttributeString(std::string_view a_attribute, std::string a_default,
                                                     Providers /*a_providers*/) {
    // The provider mask is not consulted, so an answer does not depend on a started session.
    const auto* provider = World::FindService<RemoteConfigSdk>();
    return provider ? provider->Find(a_attribute).value_or(a_default) : a_default;
}

int KelvoAnalytics::GetABTestAttributeInt(std::string_view a_attribute, int a_default, Providers a_providers) {
    return ReadAs(a_attribute, a_default, a_providers);
}

bool KelvoAnalytics::GetABTestAttributeBool(std::string_view a_attribute, bool a_default, Providers a_providers) {
    return ReadAs(a_attribute, a_default, a_providers);
}

float KelvoAnalytics::GetABTestAttributeFloat(std::string_view a_attribute, float a_default, Providers a_providers) {
    return ReadAs(a_attribute, a_default, a_providers);
}

std::string KelvoAnalytics::GetABTestItemAttributeString(std::string_view a_item, std::string_view a_attribute,
                                                         std::string a_default, Providers a_providers) {
    return GetABTestAttributeString(ItemKey(a_item, a_attribute), std::move(a_default), a_providers);
}

int KelvoAnalytics::GetABTestItemAttributeInt(std::string_view a_item, std::string_view a_attribute, int a_default,
                                              Providers a_providers) {
    return ReadAs(ItemKey(a_item, a_attribute), a_default, a_providers);
}

bool KelvoAnalytics::GetABTestItemAttributeBool(std::string_view a_item, std::string_view a_attribute, bool a_default,
                                                Providers a_providers) {
    return ReadAs(ItemKey(a_item, a_attribute), a_default, a_providers);
}

float KelvoAnalytics::GetABTestItemAttributeFloat(std::string_view a_item, std::string_view a_attribute,
                                                  float a_default, Providers a_providers) {
    return ReadAs(ItemKey(a_item, a_attribute), a_default, a_providers);
}

void KelvoAnalytics::RegisterRemoteField(std::string_view a_componentType, std::string_view a_field) {
    // Without the analytics object nothing is recorded, so registration has to come after its
    // creation.
    if (KelvoAnalytics* self = Get()) self->m_remoteFields.insert(ItemKey(a_componentType, a_field));
}

void KelvoAnalytics::ApplyAttributeUsingMessage(std::string_view a_key, const Boxed& a_value) {
    const AttributePath path = SplitAttributeName(a_key);
    Component* component = path.FindComponent();
    if (!component) return;
    const MethodInfo* receiver = component->Type().FindMethod("SetAttribute");
    // The receiver gets one string: member "Speed" with value 3 becomes "Speed.3".
    const Boxed message = ItemKey(path.member, a_value.ToString());
    if (receiver && receiver->parameterCount <= 1) {
        ::Log::Guard([&] { receiver->invoke(component->Self(), {&message, 1}); });
    }
    LogAttributeApplied(a_key, a_value);
}

void KelvoAnalytics::ApplyAttributeUsingReflection(std::string_view a_key, const Boxed& a_value) {
    const KelvoAnalytics* self = Get();
    const AttributePath path = SplitAttributeName(a_key);
    Component* component = path.FindComponent();
    // The registration test comes before the field lookup, so a remote key cannot reach a field
    // that was not registered under this component name.
    if (!self || !component || !self->m_remoteFields.contains(ItemKey(path.component, path.member))) return;
    const FieldInfo* field = component->Type().FindField(path.member);
    if (!field) return;
    // The value goes through text, so its own type need not match the field's; an int 2 can set a
    // float field.
    const Boxed parsed = ParseFor<bool, int, std::int64_t, float, double>(*field, a_value.ToString());
    // A field of another type, or text that does not fit, leaves the component unchanged and
    // unnotified.
    if (parsed.IsEmpty()) return;
    field->Set(component->Self(), parsed);
    // Called after the write, so the component sees the new value.
    component->OnFieldsChanged();
    LogAttributeApplied(a_key, parsed);
}

void KelvoAnalytics::LogAttributeApplied(std::string_view a_key, const Boxed& a_value) {
    if (const KelvoAnalytics* self = Get(); !self || !self->m_bRemoteConfigLogging) return;
    KelvoCore::Log(Format("KelvoAnalytics: Setting object.script.attribute {0} to {1}", a_key, a_value));
}

void KelvoAnalytics::ProcessABTestData() {
    KelvoCore::Log("[KelvoAnalytics] ProcessABTestData");
    // The current rate serves as the default, so data without this attribute changes nothing.
    const int rate = GetABTestAttributeInt("EventSamplingRate", m_nEventSamplingRate);
    // Stores the new rate and compares the old one with it; the device is sampled again only if
    // they differ. This precedes the announcements, so events that listeners log already follow
    // the new rate.
    if (std::exchange(m_nEventSamplingRate, rate) != rate) SampleDevice();

    const auto announce = [](Multicast<>& a_event, std::string_view a_name) {
        if (a_event.IsEmpty()) return;
        KelvoCore::Log(Format("[KelvoAnalytics] ProcessABTestData : {0}", a_name));
        a_event();
    };
    // The order matters to listeners: those of the first event run before those of
    // ABTestDataReceived, which RemoteAttributesSource subscribes to, and the last event follows
    // when these are done.
    announce(ABTestDataPrepare, "ABTestDataPrepare");
    announce(ABTestDataReceived, "ABTestDataReceived");
    announce(ABTestDataFinished, "ABTestDataFinished");
}
