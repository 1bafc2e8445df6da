#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/data/Codec.h"
#include "engine/core/data/Json.h"
#include "engine/host/http/Http.h"
#include "engine/scene/Routine.h"
#include "foundation/singletons/KelvoSingleton.h"

/// JSON over HTTP as routines: the caller starts one on the component whose life it shares, and the reply comes back
/// to a callback on the main thread. Nothing is decoded on another thread, and a reply is capped in time and size.
class RestService : public KelvoSingleton<RestService> {
public:
    /// Query parameters in the order they go on the wire. A null value is written as nothing.
    using Parameters = Json::Object;
    /// The caller's headers, which a request may add "Content-Type" to; null for none.
    using HeaderRef = std::shared_ptr<Http::Headers>;

    template <class T>
    struct ServerResponse {
        bool Success = false;
        std::optional<T> ResultObject;  ///< none until a reply body has been read
    };

    /// Calls back with nothing when the request fails or the reply cannot be read.
    template <class T>
    static Routine GetRequest(std::string a_uri, std::optional<Parameters> a_parameters,
                              Callback<const std::optional<T>&> a_complete, HeaderRef a_authHeader);
    /// Without a payload the request goes as a GET. A reply that cannot be read is a failure.
    template <class T, class Payload = Json>
    static Routine Post(std::string a_path, std::optional<Payload> a_payLoad,
                        Callback<const ServerResponse<T>&> a_onComplete, HeaderRef a_authHeader);

    /// "?a=1&b=x", percent-encoded; empty for no parameters.
    static std::string FormatQueryParametersString(const std::optional<Parameters>& a_parameters);
    /// Whether there are no headers, or one of them already has this value.
    static bool IsNullOrEmpty(const HeaderRef& a_headers, std::string_view a_value);

private:
    static constexpr std::string_view k_json = "application/json";

    /// Unless the caller chose a content type.
    static void AddJsonContentType(const HeaderRef& a_headers);
    static std::shared_ptr<Http::Call> Start(std::string a_url, const HeaderRef& a_headers,
                                             std::optional<std::string> a_body);
    /// To the web clients' log, which prints nothing here.
    static void Trace(std::string_view a_component, std::string_view a_message);
    static void LogPost(const std::string& a_path, const std::string& a_body, const HeaderRef& a_headers);
    static void LogResponse(const Http::Call& a_call);

    /// Nothing for an empty body; the reason in a_error when it cannot be read.
    template <class T>
    static std::optional<T> Decode(const std::string& a_body, std::string& a_error) {
        if (a_body.empty()) return std::nullopt;
        try {
            return FromJson<T>(Json::Parse(a_body, "the reply"), "the reply");
        } catch (const DataError& error) {
            a_error = error.what();
            return std::nullopt;
        }
    }
};

template <class T>
Routine RestService::GetRequest(std::string a_uri, std::optional<Parameters> a_parameters,
                                Callback<const std::optional<T>&> a_complete, HeaderRef a_authHeader) {
    if (a_parameters && !a_parameters->empty()) a_uri += FormatQueryParametersString(a_parameters);
    AddJsonContentType(a_authHeader);
    std::optional<T> result;
    std::shared_ptr<Http::Call> call = Start(std::move(a_uri), a_authHeader, std::nullopt);
    co_await call;

    if (call->Failed()) {
        Trace("Request failed! Error: ", call->Error());
    } else if (std::string unreadable; !(result = Decode<T>(call->reply.body, unreadable)) && !unreadable.empty()) {
        Log::Warning("Request failed! Error: {0}", unreadable);
    }
    call.reset();
    if (a_complete) a_complete(result);
}

template <class T, class Payload>
Routine RestService::Post(std::string a_path, std::optional<Payload> a_payLoad,
                          Callback<const ServerResponse<T>&> a_onComplete, HeaderRef a_authHeader) {
    std::optional<std::string> body;
    if (a_payLoad) {
        std::string written = ToJson(*a_payLoad).Dump();
        if (!written.empty()) {
            AddJsonContentType(a_authHeader);
            body = std::move(written);
        }
    }
    ServerResponse<T> response;
    std::shared_ptr<Http::Call> call = Start(a_path, a_authHeader, body);
    LogPost(a_path, body.value_or(""), a_authHeader);
    co_await call;

    LogResponse(*call);
    std::string error = call->Error();
    if (error.empty()) response.ResultObject = Decode<T>(call->reply.body, error);
    response.Success = error.empty();
    if (!response.Success) Log::Error("Request failed! Error: {0}", error);
    if (a_onComplete) a_onComplete(response);
    call.reset();
}
