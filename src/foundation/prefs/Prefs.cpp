#include "foundation/prefs/Prefs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/data/Json.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/core/KelvoSystem.h"
#include "foundation/utilities/Hash.h"
#include "foundation/utilities/StringExtensions.h"

namespace {

constexpr std::size_t k_checkDigits = 8;
/// The player's store holds a few kilobytes.
constexpr std::uintmax_t k_maxFileBytes = 1 << 20;
constexpr std::string_view k_lineBreaks = "\r\n";

char GetTypeCode(const Prefs::Value& a_value) {
    constexpr std::string_view k_codesByIndex = "ifbs";
    return k_codesByIndex[a_value.index()];
}

std::string_view TypeWord(const Prefs::Value& a_value) {
    constexpr std::array<std::string_view, std::variant_size_v<Prefs::Value>> k_wordsByIndex = {"int", "float", "bool",
                                                                                                "string"};
    return k_wordsByIndex[a_value.index()];
}

std::string ValueText(const Prefs::Value& a_value) {
    return std::visit([](const auto& a_held) { return ToText(a_held); }, a_value);
}

template <class T, class... Base>
T RequireNumber(std::string_view a_text, Base... a_base) {
    if (const auto number = ParseNumber<T>(TrimSpaces(a_text), a_base...)) return *number;
    throw DataError("Invalid number");
}

bool RequireBool(std::string_view a_text) {
    const std::string word = StringExtensions::ToLower(TrimSpaces(a_text));
    if (word != "true" && word != "false") throw DataError("Invalid bool");
    return word == "true";
}

Prefs::Value ParseValue(char a_typeCode, std::string_view a_text) {
    switch (a_typeCode) {
        case 'b': return RequireBool(a_text);
        // Through a double, because seven digits can round the extreme floats just out of range.
        case 'f': return static_cast<float>(RequireNumber<double>(a_text));
        case 'i': return RequireNumber<int>(a_text);
        case 's': return std::string(a_text);
        default: throw DataError("Invalid type code");
    }
}

bool FitsOnALine(std::string_view a_key, const Prefs::Value& a_value) {
    const auto* text = std::get_if<std::string>(&a_value);
    if (text && text->find_first_of(k_lineBreaks) != std::string::npos) return false;
    return Prefs::IsValidKey(a_key);
}

}  // namespace

bool Prefs::IsValidKey(std::string_view a_key) {
    return !a_key.empty() && a_key.find('=') == std::string_view::npos &&
           a_key.find_first_of(k_lineBreaks) == std::string_view::npos;
}

Prefs::Prefs(std::string_view a_prefsName, bool a_saveEverySet)
    : m_sFilename(BuildPath(a_prefsName)), m_autoSave(a_saveEverySet) {
    Load();
}

Path Prefs::BuildPath(std::string_view a_prefsName) {
    if (auto path = Files::JoinInside(KelvoCore::GetGameStorageDirectory(), std::string(a_prefsName) + ".dat"))
        return *path;
    throw std::invalid_argument(Format("Prefs: '{0}' is not a name inside the data folder", a_prefsName));
}

std::uint32_t Prefs::FNV1aHash32(std::string_view a_text) {
    return Hash::Fnv1a(a_text);
}

template <class T>
T Prefs::Get(std::string_view a_key, T a_default) const {
    const auto entry = m_dict.find(a_key);
    if (entry == m_dict.end()) return a_default;
    if (const T* held = std::get_if<T>(&entry->second)) return *held;
    // The type letter is not part of the check value, so a file can pass its checks and still hold a number as text.
    if (m_mistypedKeys.insert(entry->first).second) {
        Log::Warning("Prefs: the entry {0} is of type {1}, not {2}; it reads as absent.",
                     StringExtensions::Quote(a_key), TypeWord(entry->second), TypeWord(Value(a_default)));
    }
    return a_default;
}

int Prefs::GetInt(std::string_view a_key, int a_default) const {
    return Get(a_key, a_default);
}

bool Prefs::GetBool(std::string_view a_key, bool a_default) const {
    return Get(a_key, a_default);
}

float Prefs::GetFloat(std::string_view a_key, float a_default) const {
    return Get(a_key, a_default);
}

std::string Prefs::GetString(std::string_view a_key, std::string_view a_default) const {
    return Get(a_key, std::string(a_default));
}

void Prefs::Set(std::string_view a_key, Value a_value) {
    if (!FitsOnALine(a_key, a_value)) {
        return Log::Error("Prefs: refused the entry {0}, which the file cannot hold.", StringExtensions::Quote(a_key));
    }
    m_dict.insert_or_assign(std::string(a_key), std::move(a_value));
    OnChanged();
}

void Prefs::DeleteKey(std::string_view a_key) {
    m_dict.erase(std::string(a_key));
    OnChanged();
}

void Prefs::Clear() {
    m_dict.clear();
    m_dirty = true;
    Save();
}

void Prefs::Copy(const Prefs& a_other) {
    m_dict = a_other.m_dict;
    OnChanged();
}

void Prefs::OnChanged() {
    m_dirty = true;
    if (m_autoSave) Save();
}

void Prefs::Save(bool a_force) {
    if (!a_force && World::Service<Settings>().m_blockAutoSave) return;
    m_dirty = false;
    if (m_mustSetAside && Files::Exists(m_sFilename) && !Files::SetAside(m_sFilename)) return;
    m_mustSetAside = false;
    Files::WriteSoon(
        m_sFilename, [text = ToString()] { return text; },
        [](const Files::Result& a_written) {
            if (!a_written && !a_written.again) Log::Write(LogLevel::Exception, a_written.error);
        });
}

void Prefs::Load() {
    m_checkSuffix = KelvoCore::DeviceIdentifier() + World::Service<Settings>().k_salt;
    m_dict.clear();
    m_dirty = m_loaded = m_mustSetAside = false;
    const std::string name = m_sFilename.filename();
    if (!Files::Exists(m_sFilename))
        return KelvoCore::Log(Format("Prefs: database '{0}' does not yet exist so nothing to load.", name));
    try {
        m_dict = Parse(KelvoSystem::FileReadAllText(m_sFilename, k_maxFileBytes));
        m_loaded = true;
        KelvoCore::Log(Format("Prefs: successfully loaded prefs database '{0}' with {1} entries.", name, Count()));
    } catch (const std::runtime_error& error) {
        KelvoCore::Log(Format("Prefs: '{0}' parse error! {1}", name, error.what()));
        m_mustSetAside = !Files::SetAside(m_sFilename);
    }
}

std::optional<DateTime> Prefs::LastWriteAccessUTC() const {
    struct stat status{};
    if (stat(m_sFilename.c_str(), &status) != 0) return std::nullopt;
    return DateTime::UnixEpoch() +
           TimeSpan{status.st_mtim.tv_sec * TimeSpan::k_ticksPerSecond + status.st_mtim.tv_nsec / 100};
}

std::string Prefs::ToString() const {
    std::string text = Format("{0}\n", Count());
    for (const auto& [key, value] : m_dict) {
        const std::string valueText = ValueText(value);
        text += Format("{0}={1:X8},{2}{3}\n", key, ComputeCheckValue(key, valueText), GetTypeCode(value), valueText);
    }
    return text;
}

std::uint32_t Prefs::ComputeCheckValue(std::string_view a_key, std::string_view a_valueText) const {
    return FNV1aHash32(std::string(a_key).append(a_valueText).append(m_checkSuffix));
}

Prefs::Entries Prefs::Parse(std::string_view a_text) const {
    const std::vector<std::string> lines = StringExtensions::SplitLines(a_text);
    const int count = RequireNumber<int>(lines.front());
    if (count < 0) throw DataError("Invalid count");
    Entries entries;
    for (std::size_t i = 1; std::cmp_less_equal(i, count); ++i) {
        if (i == lines.size()) throw DataError("Missing entry");
        if (!entries.insert(ParseEntry(lines[i])).second) throw DataError("Repeated key");
    }
    return entries;
}

Prefs::Entries::value_type Prefs::ParseEntry(std::string_view a_line) const {
    const std::size_t equals = a_line.find('=');
    const std::size_t comma = a_line.find(',', equals);
    if (equals == 0 || comma == std::string_view::npos || comma != equals + 1 + k_checkDigits ||
        comma + 1 == a_line.size()) {
        throw DataError("Invalid pair format");
    }
    const std::string_view key = a_line.substr(0, equals);
    const std::string_view valueText = a_line.substr(comma + 2);
    if (RequireNumber<std::uint32_t>(a_line.substr(equals + 1, k_checkDigits), 16) !=
        ComputeCheckValue(key, valueText)) {
        throw DataError("Check value error");
    }
    return {std::string(key), ParseValue(a_line[comma + 1], valueText)};
}
