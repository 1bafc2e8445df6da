/*
 * Carries the payload settings into m_payloads and adds the configured parameters to events.
 * PreparePayloads sets the data source, loads the configuration and, if asked, resolves its paths
 * early.
 */
#include "analytics/KelvoAnalytics.h"
#include "engine/core/Files.h"
#include "foundation/core/KelvoCore.h"

namespace {

// 1,048,576 bytes. It applies to LoadPayloadConfigFile, not to a text asset.
constexpr std::uintmax_t k_maxPayloadConfigBytes = 1 << 20;

}  // namespace

void KelvoAnalytics::PreparePayloads() {
    if (!m_bUsePayloads) return;
    // With only a script named, the object is taken to have the same name.
    if (m_sPayloadDataSourceObject.empty()) m_sPayloadDataSourceObject = m_sPayloadDataSourceScript;
    m_payloads.SetDataSource(m_sPayloadDataSourceObject, m_sPayloadDataSourceScript);
    if (m_payloadConfig.empty()) {
        LoadPayloadConfigDefault();
    } else {
        LoadPayloadConfigTextAsset(m_payloadConfig);
    }
    // Must follow the loading, since it walks the parsed configuration.
    if (m_bPreCacheReflection) m_payloads.PreCache();
}

void KelvoAnalytics::LoadPayloadConfigTextAsset(std::string_view a_assetFile) {
    ::Log::Guard([&] { m_payloads.SetupPayloadConfig(Assets::ReadFile(a_assetFile)); });
}

void KelvoAnalytics::LoadPayloadConfigDefault() {
    // A missing default file is no error and leaves the configuration as it was; a file that is
    // found but cannot be read is logged.
    if (const auto file = Assets::FindFile(Assets::ResourceAddress(k_sDefaultPayloadConfigFile) + ".txt")) {
        LoadPayloadConfigFile(*file);
    }
}

void KelvoAnalytics::LoadPayloadConfigFile(const Path& a_file) {
    if (const auto text = Files::Read(a_file, k_maxPayloadConfigBytes)) return m_payloads.SetupPayloadConfig(*text);
    KelvoCore::LogError("KelvoAnalytics[Payloads]: Cannot read " + a_file.string());
}

// Works on its own copy of the list and returns it unchanged when there is no instance or payloads
// are off.
TextParameters KelvoAnalytics::GetPayload(std::string_view a_eventName, TextParameters a_parameters) {
    KelvoAnalytics* self = Get();
    if (self && self->m_bUsePayloads) self->m_payloads.AddPayloadParameters(a_eventName, a_parameters);
    return a_parameters;
}

void KelvoAnalytics::PayloadLog(std::string_view a_message) const {
    if (m_bPayloadLogging) KelvoCore::Log(Format("KelvoAnalytics[Payloads]: {0}", a_message));
}
