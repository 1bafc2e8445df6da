#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "foundation/utilities/Base64.h"
#include "platform/web/RestService.h"

/// The base of a service on the game's own servers: `class Rates : public KelvoCloudServices<Rates>`. It names
/// endpoints on the production address and signs every request with the service's Basic credential. Addresses and
/// the credential are settings of the derived service; while they are empty, nothing leaves the machine.
template <class T>
class KelvoCloudServices : public KelvoSingleton<T> {
public:
    NESTED_ENUM(ServerEnvironments, Dev, Local, Production);

    static constexpr std::string_view k_urlFormat = "{0}/{1}";
    static constexpr std::string_view k_localServer = "http://localhost:1114";

    /// The endpoint's path segments are percent-encoded, so an id in one stays in its place.
    std::string GetEndpointServerUrl(std::string_view a_endpoint) const {
        std::string path;
        for (std::size_t start = 0;;) {
            const std::size_t slash = a_endpoint.find('/', start);
            path += Http::Escape(a_endpoint.substr(start, slash - start));
            if (slash == std::string_view::npos) break;
            path += '/';
            start = slash + 1;
        }
        return Format(k_urlFormat, GetProductionServerBaseAddress(), path);
    }

    /// A fresh "Authorization" header: Basic, and the credential in Base64.
    RestService::HeaderRef FormatAuthHeader() const {
        return std::make_shared<Http::Headers>(
            Http::Headers{{"Authorization", "Basic " + Base64::Encode(GetAuthUser())}});
    }

    virtual std::string GetLocalServerBaseAddress() const { return std::string(k_localServer); }
    virtual std::string GetDevServerBaseAddress() const { return {}; }
    virtual std::string GetProductionServerBaseAddress() const { return {}; }
    /// User name, colon, password.
    virtual std::string GetAuthUser() const = 0;

    template <class R>
    void GetRequest(RestService::Parameters a_parms, std::string_view a_endpoint,
                    Callback<const std::optional<R>&> a_onComplete) {
        try {
            this->StartRoutine(RestService::GetRequest<R>(GetEndpointServerUrl(a_endpoint), std::move(a_parms),
                                                          std::move(a_onComplete), FormatAuthHeader()));
        } catch (const std::exception& error) {
            std::cout << "Problem doing a get request for Data Rates. Reason: " << error.what() << std::endl;
            throw;
        }
    }

    template <class R, class Request>
    void Post(Request a_request, std::string_view a_endpoint, Callback<bool, const std::optional<R>&> a_onComplete) {
        try {
            auto adapter = [a_onComplete](const RestService::ServerResponse<R>& a_response) {
                a_onComplete(a_response.Success, a_response.ResultObject);
            };
            this->StartRoutine(RestService::Post<R, Request>(GetEndpointServerUrl(a_endpoint), std::move(a_request),
                                                             {this, adapter}, FormatAuthHeader()));
        } catch (const std::exception& error) {
            std::cout << "Problem posting for Date Rates. Reason: " << error.what() << std::endl;
            throw;
        }
    }

protected:
    /// Which of the addresses the designer meant; the requests go to the production one.
    ServerEnvironments m_selectedServer = ServerEnvironments::Production;
};
