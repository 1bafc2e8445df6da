#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/Fields.h"

namespace KelvoItemSystem {

/// Saved records in the order they were made. They are shared, so one that a caller holds outlives its removal.
template <class T>
struct RecordList : std::vector<std::shared_ptr<T>> {
    /// The first record of that class name; one is appended if there is none.
    T& GetOrAdd(const std::string& a_className) {
        const auto found = std::ranges::find(*this, a_className, &T::ItemTypeName);
        return found != this->end() ? **found : *this->emplace_back(std::make_shared<T>(a_className));
    }
};

/// The look-ups over a list of owned instances: by the definition they are of, and by their own identifier.
template <class T>
class InstanceLookup {
public:
    using Instances = std::vector<std::shared_ptr<T>>;

    void Rebuild(const RecordList<T>& a_instances) {
        *this = {};
        for (const auto& instance : a_instances) Add(instance);
    }
    void Add(const std::shared_ptr<T>& a_instance) {
        m_byDefinition[a_instance->DefinitionID()].push_back(a_instance);
        m_byRecord.try_emplace(a_instance->RecordID(), a_instance);
    }
    /// Takes it out of the list too. Its definition stays known, with whatever instances are left.
    bool Remove(std::string_view a_recordID, RecordList<T>& a_instances) {
        const std::shared_ptr<T> instance = Find(a_recordID);
        if (!instance) return false;
        std::erase(a_instances, instance);
        std::erase(m_byDefinition[instance->DefinitionID()], instance);
        m_byRecord.erase(instance->RecordID());
        return true;
    }

    std::shared_ptr<T> Find(std::string_view a_recordID) const {
        const auto found = m_byRecord.find(a_recordID);
        return found != m_byRecord.end() ? found->second : nullptr;
    }
    std::shared_ptr<T> FirstOf(std::string_view a_definitionID) const {
        const auto found = m_byDefinition.find(a_definitionID);
        return found != m_byDefinition.end() && !found->second.empty() ? found->second.front() : nullptr;
    }
    /// Nothing for a definition that has had no instance since the last rebuild.
    template <class View>
    std::optional<std::vector<View>> AllOf(std::string_view a_definitionID) const {
        const auto found = m_byDefinition.find(a_definitionID);
        if (found == m_byDefinition.end()) return std::nullopt;
        return std::vector<View>(found->second.begin(), found->second.end());
    }
    int DefinitionCount() const { return static_cast<int>(m_byDefinition.size()); }

private:
    std::map<std::string, Instances, std::less<>> m_byDefinition;
    std::map<std::string, std::shared_ptr<T>, std::less<>> m_byRecord;
};

}  // namespace KelvoItemSystem

template <class T>
struct Codec<KelvoItemSystem::RecordList<T>> {
    static void Read(const DataReader& a_reader, KelvoItemSystem::RecordList<T>& a_list) {
        a_list.clear();
        for (const DataReader& item : a_reader.Items()) item.ReadInto(*a_list.emplace_back(std::make_shared<T>()));
    }
    static Json Write(const KelvoItemSystem::RecordList<T>& a_list) {
        Json::Array items;
        for (const auto& record : a_list) items.push_back(ToJson(*record));
        return items;
    }
};
