/*
 * Holds the parts of a web request that do not depend on the reply's type; the GetRequest and Post
 * templates call them around their co_await. A request has its content type added first, then
 * Start copies the headers and sends, and the trace functions record what went out and came back.
 * The header list is shared with the caller, so an added content type shows up there too.
 */
#include "platform/web/RestService.h"

#include <algorithm>

#include "foundation/singletons/LogWrapper.h"

REGISTER_TYPE(RestService);

namespace {

// Text goes without the quotes that Dump would put around it; numbers, objects and the like are
// written as JSON.
std::string TextOf(const Json& a_value) {
    if (a_value.IsNull()) return {};
    if (const std::string* text = a_value.AsString()) return *text;
    return a_value.Dump();
}

}  // namespace

std::string RestService::FormatQueryParametersString(const std::optional<Parameters>& a_parameters) {
    if (!a_parameters || a_parameters->empty()) return {};
    std::string query;
    // Encoded even though callers mean to pass plain text: a value holding "&", "=" or a space would otherwise change
    // the query or make the address one that cannot be sent.
    for (const auto& [key, value] : *a_parameters) {
        query += query.empty() ? '?' : '&';
        query += Http::Escape(key) + '=' + Http::Escape(TextOf(value));
    }
    return query;
}

bool RestService::IsNullOrEmpty(const HeaderRef& a_headers, std::string_view a_value) {
    return !a_headers ||
           std::ranges::any_of(*a_headers, [&](const auto& a_header) { return a_header.second == a_value; });
}

void RestService::AddJsonContentType(const HeaderRef& a_headers) {
    // IsNullOrEmpty has to come first: it is true for null headers, which the next test would
    // dereference.
    if (IsNullOrEmpty(a_headers, k_json) || Http::FindHeader(*a_headers, "Content-Type")) return;
    a_headers->emplace_back("Content-Type", k_json);
}

std::shared_ptr<Http::Call> RestService::Start(std::string a_url, const HeaderRef& a_headers,
                                               std::optional<std::string> a_body) {
    return Http::Send({std::move(a_url), a_headers ? *a_headers : Http::Headers{}, std::move(a_body)});
}

void RestService::Trace(std::string_view a_component, std::string_view a_message) {
    // Without a LogWrapper the message is dropped, so requests work before one exists.
    if (LogWrapper::Exists()) LogWrapper::Get()->Log(a_component, a_message);
}

void RestService::LogPost(const std::string& a_path, const std::string& a_body, const HeaderRef& a_headers) {
    Trace("Post URL", a_path);
    Trace("Post Body", a_body);
    Json headers = Json::Object{};
    for (const auto& [name, value] : a_headers ? *a_headers : Http::Headers{}) {
        // The credential is written as null, so the log shows that the header was sent but not its
        // value.
        headers.Set(name, name == "Authorization" ? Json() : Json(value));
    }
    Trace("Post Header", headers.Dump());
}

void RestService::LogResponse(const Http::Call& a_call) {
    Json headers = Json::Object{};
    for (const auto& [name, value] : a_call.reply.headers) headers.Set(name, value);
    Trace("Post Response", headers.Dump());
}
