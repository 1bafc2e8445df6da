#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/data/Json.h"

/// The engine's plain key-value settings, kept in one JSON file. The application saves changes at the end of the frame,
/// on the saving thread while one runs.
/// A key that is missing, or holds another type, reads as the default.
class SettingsStore {
public:
    static constexpr std::string_view k_fileName = "settings.json";
    /// A few kilobytes are written; anything longer is set aside as unreadable.
    static constexpr std::uintmax_t k_maxBytes = 1 << 20;

    /// A file that cannot be read is set aside.
    explicit SettingsStore(Path a_file);
    static SettingsStore& Current();

    bool HasKey(std::string_view a_key) const { return m_values.Find(a_key) != nullptr; }
    int GetInt(std::string_view a_key, int a_default = 0) const;
    float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;

    void SetInt(std::string_view a_key, int a_value) { Set(a_key, a_value); }
    void SetFloat(std::string_view a_key, float a_value) { Set(a_key, a_value); }
    void SetString(std::string_view a_key, std::string_view a_value) { Set(a_key, a_value); }
    void DeleteKey(std::string_view a_key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, and tried again with the next change or Save once
    /// the failed write has ended.
    void Save();
    /// As Save, but does not repeat a write that has failed.
    void SaveNewChanges();

private:
    void Set(std::string_view a_key, Json a_value);
    void MarkChanged() { m_unsaved = m_untried = true; }

    Path m_file;
    Json m_values = Json::Object{};
    bool m_unsaved = false;
    bool m_untried = false;
    bool m_mustSetAside = false;  ///< an unreadable file is still in the way, and must not be written over
    /// Set by a write that failed, from the saving thread.
    std::shared_ptr<std::atomic<bool>> m_writeFailed = std::make_shared<std::atomic<bool>>(false);
};
