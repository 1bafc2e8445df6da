#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Multicast.h"
#include "engine/scene/World.h"
#include "items/storage/SaveLoadManager.h"

namespace KelvoItemSystem {

/// Tells the application of every dirty save that reached its file.
class DataFactoryEventHelper {
public:
    static void AddListenerOnSave(Callback<> a_listener) { Instance().m_onSaveEvent.Add(std::move(a_listener)); }
    static void OnSave() { Instance().m_onSaveEvent(); }

private:
    static DataFactoryEventHelper& Instance() { return World::Service<DataFactoryEventHelper>(); }

    Multicast<> m_onSaveEvent;
};

/// Holds one record and keeps it in an enciphered file.
template <Described T>
class DataFactory {
public:
    DataFactory() = default;
    explicit DataFactory(std::string a_fileName, T a_default = {}) : m_dataFileName(std::move(a_fileName)) {
        LoadData(m_dataFileName, std::move(a_default));
    }

    T* Data() { return m_dataInstance ? &*m_dataInstance : nullptr; }
    void SetData(T a_record) { m_dataInstance = std::move(a_record); }

    /// Falls back on the default, and saves that. A file that could be neither read nor set aside is never written.
    void LoadData(const std::string& a_name, T a_default = {}) {
        using enum SaveLoadManager::LoadResult;
        const auto result = SaveLoadManager::LoadInto(m_dataInstance, a_name, true);
        const bool keep = result == NoKey || (result == Damaged && !Files::SetAside(SaveLoadManager::FilePath(a_name)));
        m_keptFileName = keep ? std::optional(a_name) : std::nullopt;
        if (result != Loaded) Save(a_name, m_dataInstance.emplace(std::move(a_default)), false);
    }

    void Save(bool a_dirty) {
        if (m_dataFileName.empty() || !m_dataInstance)
            return Log::Error("DataFactory data not initialised, nothing to save!");
        Save(m_dataFileName, *m_dataInstance, a_dirty);
    }
    void Save(std::string_view a_name, const T& a_record, bool a_dirty) {
        if (a_name == m_keptFileName) return Log::Info("SaveLoadManager: Save Error: {0} was never read", a_name);
        if (SaveLoadManager::SaveFile(a_name, a_record, true) && a_dirty) DataFactoryEventHelper::OnSave();
    }

    /// Overwrites the file with an empty record.
    void DeleteData() {
        m_dataInstance.emplace();
        Save(false);
    }
    static bool FileExists(std::string_view a_name) { return SaveLoadManager::LoadFile<T>(a_name, true).has_value(); }

private:
    std::string m_dataFileName;
    std::optional<T> m_dataInstance;
    std::optional<std::string> m_keptFileName;
};

}  // namespace KelvoItemSystem
