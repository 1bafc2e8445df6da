#pragma once

#include <optional>
#include <string>

#include "engine/core/Files.h"

/// The device's e-mail composer. Choose one with World::Install; without one no client is available.
class EmailSdk {
public:
    struct Mail {
        std::string address;
        std::string subject;
        std::string body;
        bool isHtml = false;
        std::optional<Path> attachment;
    };

    virtual ~EmailSdk() = default;

    /// Whether the composer opened.
    virtual bool Compose(const Mail& a_mail) = 0;
};
