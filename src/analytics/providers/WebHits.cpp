/*
 * Builds web analytics hits as URLs and sends each in a routine of its own. PrepareWebHits must
 * run first: it fills the fields that HitUrl puts into each hit, and decides through m_bSample
 * whether this user sends hits at all. Events and screen views pass that check, add their own
 * parameters to the common URL and hand it to Submit. Named events with a parameter list are first
 * reduced to a category, an action, a label and a value.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "analytics/KelvoAnalytics.h"
#include "engine/host/Host.h"
#include "engine/host/http/Http.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/guid/GUID.h"
#include "foundation/utilities/StringExtensions.h"

// Hits in Measurement Protocol version 1: one GET each, with no queue and no retry.

namespace {

constexpr std::string_view k_tag = "KelvoAnalytics[Web]: ";
constexpr std::string_view k_collectPath = "/collect?v=1";
// Has to be below the sampling rate to be reached at all. A rate of 1 leaves only remainder 0,
// which is why PrepareWebHits treats rates below 2 separately.
constexpr std::uint64_t k_sampledRemainder = 1;

/// Of the first eight bytes, read as a little-endian number.
std::uint64_t SampleRemainder(const GUID& a_id, int a_rate) {
    std::uint64_t number = 0;
    // Goes from byte 7 down to byte 0, so byte 0 ends up lowest. Bytes 01 02 followed by six zeros
    // give 513, and at a rate of 10 the remainder is 3.
    for (int i = 7; i >= 0; --i) number = number << 8 | a_id.ToByteArray()[i];
    // The lower bound of 1 prevents a division by zero and keeps a negative rate from turning into
    // a huge unsigned number.
    return number % static_cast<std::uint64_t>(std::max(1, a_rate));
}

/// Every value is encoded, a space as "+", also those that are plain by nature, such as the client id: that is read
/// from a file in the data folder, and what it holds could otherwise add parameters of its own to the hit.
void AddUrlParam(std::string& a_url, std::string_view a_key, std::string_view a_value) {
    std::string value = Http::Escape(a_value);
    // Each search resumes at the plus sign just written, so the text is passed over once:
    // "a%20b%20c" becomes "a+b+c".
    for (std::size_t at = 0; (at = value.find("%20", at)) != std::string::npos;) value.replace(at, 3, "+");
    a_url += Format("&{0}={1}", a_key, value);
}

}  // namespace

void KelvoAnalytics::WebLog(std::string_view a_text) const {
    if (m_bWebHitsLogging) KelvoCore::Log(Format("{0}{1}", k_tag, a_text));
}

void KelvoAnalytics::PrepareWebHits() {
    if (m_bWebHitsActive) m_eProvidersActive |= k_eWebAnalytics;
    const IVec2 size = Host::Current().WindowSize();
    m_sLang = KelvoCore::GetSystemLanguageString();
    m_sScreenRes = Format("{0}x{1}", size.x, size.y);
    m_sClientId = KelvoCore::DeviceIdentifier();

    // A rate below 2 takes in everyone, provided that web hits are active.
    m_bSample = m_bWebHitsActive && m_nWebSampleRate < 2;
    // The remainder depends on the client id and the rate alone, so a user stays in or out of the
    // sample as long as both stay the same. At a rate of 2 or more, an id that does not parse as a
    // GUID leaves the user out.
    if (const auto id = GUID::Parse(m_sClientId); id && m_bWebHitsActive && !m_bSample) {
        const std::uint64_t remainder = SampleRemainder(*id, m_nWebSampleRate);
        m_bSample = remainder == k_sampledRemainder;
        WebLog(Format("user sample ID is {0}", remainder));
    }
    WebLog(Format("sampling this user={0}", m_bSample));
}

void KelvoAnalytics::StartWebHits() {
    KelvoCore::Log(Format("{0}starting session for property {1}", k_tag, m_sWebPropertyId));
    m_eProvidersStarted |= k_eWebAnalytics;
    Events().SessionStarted(k_eWebAnalytics);
}

std::string KelvoAnalytics::HitUrl(std::string_view a_type) const {
    // The path already holds the first parameter after its question mark, so everything added
    // later can begin with "&".
    std::string url = m_sWebEndpoint + std::string(k_collectPath);
    AddUrlParam(url, "ul", m_sLang);
    AddUrlParam(url, "sr", m_sScreenRes);
    AddUrlParam(url, "cid", m_sClientId);
    AddUrlParam(url, "an", m_sWebAppName);
    AddUrlParam(url, "av", KelvoCore::GetBundleVersion());
    AddUrlParam(url, "tid", m_sWebPropertyId);
    AddUrlParam(url, "aid", KelvoCore::GetBundleIdentifier());
    AddUrlParam(url, "t", a_type);
    return url;
}

void KelvoAnalytics::SendWebEvent(std::string_view a_category, std::string_view a_action,
                                  const std::optional<std::string>& a_label, std::optional<int> a_value) {
    if (!m_bSample || !m_bWebHitsLogEvents) return;
    // Made once for both the URL and the log. Whether "ev" is sent depends on the optional and not
    // on the number, so a value of 0 is sent too.
    const std::string value = a_value ? ToText(*a_value) : "";
    std::string url = HitUrl("event");
    AddUrlParam(url, "ec", a_category);
    AddUrlParam(url, "ea", a_action);
    if (a_label) AddUrlParam(url, "el", *a_label);
    if (a_value) AddUrlParam(url, "ev", value);
    WebLog(Format("LogEvent {0}.{1}({2},{3})", a_category, a_action, a_label.value_or(""), value));
    StartRoutine(Submit(std::move(url)));
}

void KelvoAnalytics::SendWebScreenView(std::string_view a_screenName) {
    if (!m_bSample || !m_bWebHitsLogScreens) return;
    std::string url = HitUrl("appview");
    AddUrlParam(url, "cd", a_screenName);
    WebLog(Format("LogScreen {0}", a_screenName));
    StartRoutine(Submit(std::move(url)));
}

void KelvoAnalytics::SendWebEventFromParameters(const std::string& a_eventName, const TextParameters& a_parameters) {
    std::optional<std::string> label;
    std::optional<int> value;
    for (const auto& [key, text] : a_parameters) {
        // The first text that parses as an integer becomes the value and the first other text the
        // label; keys are ignored. The texts "3", "won", "20" give value 3 and label "won", and
        // "20" is dropped. With "3", "7" the second number becomes the label, because the value is
        // already taken.
        if (!value && (value = ParseAttribute<int>(text))) continue;
        if (!label) label = text;
    }
    const auto pieces = StringExtensions::Split(a_eventName, '.');
    // "Jump" has no second piece and goes under the default category. "Shop.Open.Gold" gives
    // category "Shop" and action "Open", and the third piece is dropped.
    if (pieces.size() < 2) return SendWebEvent(m_sWebDefaultEventCategory, a_eventName, label, value);
    SendWebEvent(pieces[0], pieces[1], label, value);
}

// Takes the URL by value, because the routine can still be waiting for the answer after its caller
// has returned. An empty endpoint ends it before anything is sent.
Routine KelvoAnalytics::Submit(std::string a_url) {
    if (m_sWebEndpoint.empty()) co_return;
    if (m_bVerbose) WebLog("submitting - " + a_url);
    const auto call = Http::Send({a_url});
    co_await call;
    // The outcome serves the log alone, so without verbose logging it is not looked at.
    if (!m_bVerbose || !m_bWebHitsLogging) co_return;
    if (call->Failed()) co_return KelvoCore::LogWarning(Format("{0}error - {1}", k_tag, call->Error()));
    WebLog("success - " + a_url);
}

// Counts how many fresh GUIDs would be sampled. If they are spread evenly, the share is near one
// in a_sampleRate, about 0.25 for a rate of 4. A rate of 1 or less gives 0 here, as the special
// case of PrepareWebHits is not applied.
void KelvoAnalytics::TestSampling(int a_sampleRate) {
    constexpr int k_draws = 1'000'000;
    int count = 0;
    for (int i = 0; i < k_draws; ++i) count += SampleRemainder(GUID::Generate(), a_sampleRate) == k_sampledRemainder;
    KelvoCore::LogWarning(
        Format("{0}SAMPLING TEST: {1} out of {2} = {3}", k_tag, count, k_draws, static_cast<float>(count) / k_draws));
}
