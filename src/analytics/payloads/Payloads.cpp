/*
 * Parses the configuration into named lists and uses them to extend an event's parameters.
 * AddPayloadParameters finds the list for a name and follows its includes by calling itself, while
 * AddValue reads the other entries from live components. Each entry caches its component and
 * reader, which are resolved again when either is missing.
 */
#include "analytics/payloads/Payloads.h"

#include <algorithm>
#include <utility>

#include "engine/core/ScopeExit.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/utilities/StringExtensions.h"

namespace {

constexpr std::string_view k_include = "#";
constexpr std::string_view k_byteOrderMark = "\xEF\xBB\xBF";

// Takes the value after a key: from "Driver": "Garage.Shop.Owner", with its trailing comma, this
// leaves Garage.Shop.Owner. The search for the colon starts at the key's closing quote, so a colon
// inside the key does no harm.
std::string_view ValueOfLine(std::string_view a_line, std::size_t a_keyEnd) {
    constexpr std::string_view k_punctuation = " \",[]";
    if (const auto colon = a_line.find(':', a_keyEnd); colon != std::string_view::npos) a_line.remove_prefix(colon + 1);
    // When nothing but punctuation is left, the search gives npos and min turns that into the full
    // length. The view is then empty, and npos + 1 below wraps to 0.
    a_line.remove_prefix(std::min(a_line.find_first_not_of(k_punctuation), a_line.size()));
    return a_line.substr(0, a_line.find_last_not_of(k_punctuation) + 1);
}

/// A field, else a method, else the class's "GetAttribute".
std::function<Boxed(void*)> ReaderOf(const TypeInfo& a_type, const std::string& a_member) {
    if (const FieldInfo* field = a_type.FindField(a_member)) {
        return [field](void* a_object) { return field->Get(a_object); };
    }
    const MethodInfo* method = a_type.FindMethod(a_member);
    // A method found by name is called without arguments, while "GetAttribute" gets the member's
    // name as its only one. A method with another parameter count is refused below.
    const BoxedArray arguments = method ? BoxedArray() : BoxedArray{a_member};
    if (!method) method = a_type.FindMethod("GetAttribute");
    if (!method || method->parameterCount != arguments.size()) return nullptr;
    return [method, arguments](void* a_object) { return method->invoke(a_object, arguments); };
}

}  // namespace

void Payloads::SetDataSource(std::string a_object, std::string a_component) {
    m_dataSource = {.object = std::move(a_object), .component = std::move(a_component)};
}

void Payloads::SetupPayloadConfig(std::string_view a_text) {
    // Left in place, the mark would stand before a quote on the first line, and that key would be
    // skipped.
    if (a_text.starts_with(k_byteOrderMark)) a_text.remove_prefix(k_byteOrderMark.size());
    m_config.clear();
    bool isOpen = false;
    for (const std::string& untrimmed : StringExtensions::SplitLines(a_text)) {
        const std::string_view line = TrimSpaces(untrimmed);
        if (line.starts_with('}')) isOpen = false;
        const auto keyEnd = line.find('"', 1);
        if (!line.starts_with('"') || keyEnd == std::string_view::npos) continue;

        std::string key(line.substr(1, keyEnd - 1));
        // The first key after the start or a closing brace names a payload, and later ones are its
        // parameters, so each key needs a line of its own. As the flag is set only when a payload
        // is pushed, back() always has one.
        if (std::exchange(isOpen, true)) {
            m_config.back().m_params.push_back({std::move(key), std::string(ValueOfLine(line, keyEnd))});
        } else {
            m_config.push_back({std::move(key)});
        }
    }
}

void Payloads::PreCache() {
    for (PayloadConfig& payload : m_config) {
        for (PayloadParameter& parameter : payload.m_params) CachePayloadParameterReflection(parameter);
    }
}

void Payloads::CachePayloadParameterReflection(PayloadParameter& a_parameter) const {
    if (a_parameter.m_sValue == k_include) return;
    AttributePath path = AttributePath::Split(a_parameter.m_sValue);
    // "Owner" splits into Owner.Owner.Owner, so equal second and third names mark a bare member,
    // which is then sought in the data source. "Garage.Owner" gives Garage.Garage.Owner and stays
    // as it is.
    if (path.component == path.member) path = {m_dataSource.object, m_dataSource.component, path.member};
    Component* component = path.FindComponent();
    a_parameter.m_scriptInstance = component;
    a_parameter.m_read = component ? ReaderOf(component->Type(), path.member) : nullptr;
}

void Payloads::AddPayloadParameters(std::string_view a_name, TextParameters& a_parameters) {
    const auto payload = std::ranges::find(m_config, a_name, &PayloadConfig::m_sName);
    if (payload == m_config.end()) return;
    // If A includes B and B includes A, the second entry into A finds the flag set and stops. The
    // ScopeExit comes after this test, so the refused call does not clear the flag of the outer
    // one.
    if (std::exchange(payload->m_isBeingAdded, true)) {
        return KelvoCore::LogError(Format("KelvoAnalytics[Payloads]: The payload {0} includes itself.", a_name));
    }
    const ScopeExit done([payload] { payload->m_isBeingAdded = false; });

    for (PayloadParameter& parameter : payload->m_params) {
        if (parameter.m_sValue == k_include) {
            // Expanded in place. As the first value for a key wins, entries above an include
            // override it and entries below give way to it.
            AddPayloadParameters(parameter.m_sKey, a_parameters);
        } else if (!HasParameter(a_parameters, parameter.m_sKey)) {
            AddValue(parameter, a_parameters);
        }
    }
}

void Payloads::AddValue(PayloadParameter& a_parameter, TextParameters& a_parameters) const {
    // A failed lookup is tried again at each event, so a component that appears later is still
    // found.
    if (!a_parameter.m_scriptInstance || !a_parameter.m_read) CachePayloadParameterReflection(a_parameter);
    if (!a_parameter.m_read) return;
    try {
        const Boxed value = a_parameter.m_read(a_parameter.m_scriptInstance->Self());
        if (const auto* text = value.Find<std::string>()) a_parameters.emplace_back(a_parameter.m_sKey, *text);
    } catch (const std::exception& error) {
        KelvoCore::LogError(Format("ERROR invoking reflected payload parameter {0} threw an exception: {1}",
                                   a_parameter.m_sValue, error.what()));
    }
}
