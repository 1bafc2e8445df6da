/*
 * Keeps the settings in memory as one JSON object and writes it out whole when asked. Changes
 * raise two flags: one says that the file is behind, the other that no write has yet been tried
 * for the latest change. Failed writes report back through a shared atomic flag, which the next
 * Save turns into unsaved work again.
 */
#include "engine/host/SettingsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/host/Application.h"

SettingsStore::SettingsStore(Path a_file) : m_file(std::move(a_file)) {
    if (!Files::Exists(m_file)) return;
    // A failed read becomes empty text, and valid JSON that is not an object is refused as well.
    if (auto values = Json::TryParse(Files::Read(m_file, k_maxBytes).value_or("")); values && values->AsObject()) {
        m_values = *std::move(values);
        return;
    }
    Log::Warning("SettingsStore: {0} cannot be read and is set aside", m_file.string());
    m_mustSetAside = !Files::SetAside(m_file);
}

SettingsStore& SettingsStore::Current() {
    return Application::Current().Settings();
}

int SettingsStore::GetInt(std::string_view a_key, int a_default) const {
    const auto value = m_values[a_key].AsInteger();
    // An integer too large for int reads as the default instead of being cut short.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : a_default;
}

float SettingsStore::GetFloat(std::string_view a_key, float a_default) const {
    return static_cast<float>(m_values[a_key].AsNumber().value_or(a_default));
}

std::string SettingsStore::GetString(std::string_view a_key, std::string_view a_default) const {
    const std::string* value = m_values[a_key].AsString();
    return value ? *value : std::string(a_default);
}

void SettingsStore::DeleteKey(std::string_view a_key) {
    if (!HasKey(a_key)) return;
    m_values.Erase(a_key);
    MarkChanged();
}

void SettingsStore::DeleteAll() {
    m_values = Json::Object{};
    MarkChanged();
}

void SettingsStore::Save() {
    if (m_writeFailed->exchange(false)) m_unsaved = true;
    if (!m_unsaved) return;
    m_untried = false;
    // Tries again to move the unreadable file away. Until that works, or the file is gone, Save
    // returns with the changes still marked as unsaved.
    m_mustSetAside = m_mustSetAside && Files::Exists(m_file) && !Files::SetAside(m_file);
    if (m_mustSetAside) return;
    m_unsaved = false;
    // The text is built here, before the write is queued, so later changes cannot alter it. The
    // callback shares ownership of the flag and so does not need the store to be alive.
    Files::WriteSoon(
        m_file, [text = m_values.Dump(2) + '\n'] { return text; },
        [failed = m_writeFailed](const Files::Result& a_written) {
            if (a_written) return;
            if (!a_written.again) Log::Error("SettingsStore: {0}", a_written.error);
            *failed = true;
        });
}

void SettingsStore::SaveNewChanges() {
    if (m_untried) Save();
}

void SettingsStore::Set(std::string_view a_key, Json a_value) {
    // Storing an equal value marks nothing and causes no write.
    if (m_values[a_key] == a_value) return;
    m_values.Set(a_key, std::move(a_value));
    MarkChanged();
}
