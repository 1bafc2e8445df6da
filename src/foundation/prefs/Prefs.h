#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/time/DateTime.h"

/// A typed key-value store in the text file NAME.dat of the data folder: the number of entries, then a line
/// "key=CHECK,Tvalue" for each. The check value ties an entry to this installation, so an edited or foreign file is
/// rejected as a whole; it is then set aside and the store starts empty.
class Prefs final {
public:
    using Value = std::variant<int, float, bool, std::string>;

    /// Shared by every store: World::Service<Prefs::Settings>().
    struct Settings {
        std::string k_salt = "fE4th3rZ";  ///< 8 characters; changing it rejects every existing file
        bool m_blockAutoSave = false;     ///< only a forced Save writes
    };

    /// Loads the file. Throws std::invalid_argument for a name that would lead out of the data folder.
    explicit Prefs(std::string_view a_prefsName, bool a_saveEverySet = true);

    static Path BuildPath(std::string_view a_prefsName);
    /// Whether the file could hold this key.
    static bool IsValidKey(std::string_view a_key);
    static std::uint32_t FNV1aHash32(std::string_view a_text);

    // A key that holds another type reads as absent, with a warning the first time.
    int GetInt(std::string_view a_key, int a_default = 0) const;
    bool GetBool(std::string_view a_key, bool a_default = false) const;
    float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;

    // What the file could not hold is logged and refused: an empty key, "=" in a key, a line break anywhere.
    void SetInt(std::string_view a_key, int a_value) { Set(a_key, a_value); }
    void SetBool(std::string_view a_key, bool a_value) { Set(a_key, a_value); }
    void SetFloat(std::string_view a_key, float a_value) { Set(a_key, a_value); }
    void SetString(std::string_view a_key, std::string_view a_value) { Set(a_key, std::string(a_value)); }

    bool HasKey(std::string_view a_key) const { return m_dict.contains(a_key); }
    int Count() const { return static_cast<int>(m_dict.size()); }
    void DeleteKey(std::string_view a_key);
    /// Saves at once.
    void Clear();
    void Copy(const Prefs& a_other);

    /// A failure is logged, and leaves the old file whole.
    void Save(bool a_force = false);
    void Load();
    /// Whether the last load found a file and accepted it.
    bool WasLoaded() const { return m_loaded; }
    bool Dirty() const { return m_dirty; }
    /// Nothing when there is no file.
    std::optional<DateTime> LastWriteAccessUTC() const;

    /// The file's content.
    std::string ToString() const;
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }

private:
    using Entries = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view a_key, T a_default) const;
    void Set(std::string_view a_key, Value a_value);
    void OnChanged();

    std::uint32_t ComputeCheckValue(std::string_view a_key, std::string_view a_valueText) const;
    /// Both throw DataError.
    Entries Parse(std::string_view a_text) const;
    Entries::value_type ParseEntry(std::string_view a_line) const;

    Path m_sFilename;
    /// The device identifier and the salt, kept so that saving still works while the services shut down.
    std::string m_checkSuffix;
    Entries m_dict;
    mutable std::set<std::string, std::less<>> m_mistypedKeys;  ///< those already warned about
    bool m_dirty = false;
    bool m_autoSave;
    bool m_loaded = false;
    bool m_mustSetAside = false;  ///< a rejected file is still in the way, and must not be written over
};
