#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Opens the device's e-mail composer, with the device's details and other notes attached as a text file.
class KelvoEmail {
public:
    static constexpr std::string_view k_sMetadataFilename = "metadata.txt";

    enum class EmailStatus { kSent, kEmailClientUnavailble };
    /// Keys and values, in their order; written one to a line as "key: value".
    using Table = std::vector<std::pair<std::string, std::string>>;

    /// With details or notes, the two together are attached, the details first.
    static EmailStatus Send(const std::string& a_address, const std::string& a_subject, const std::string& a_body,
                            const std::string& a_metadata, bool a_includeDeviceDetails);
    static EmailStatus Send(const std::string& a_address, const std::string& a_subject, const std::string& a_body,
                            bool a_includeDeviceDetails) {
        return Send(a_address, a_subject, a_body, std::string(), a_includeDeviceDetails);
    }
    /// The table is the body.
    static EmailStatus Send(const std::string& a_address, const std::string& a_subject, const Table& a_body,
                            bool a_includeDeviceDetails) {
        return Send(a_address, a_subject, ToText(a_body), std::string(), a_includeDeviceDetails);
    }
    static EmailStatus SendWithMetadata(const std::string& a_address, const std::string& a_subject,
                                        const std::string& a_body, const std::string& a_metadata,
                                        bool a_includeDeviceDetails) {
        return Send(a_address, a_subject, a_body, a_metadata, a_includeDeviceDetails);
    }
    static EmailStatus SendWithMetadata(const std::string& a_address, const std::string& a_subject,
                                        const std::string& a_body, const Table& a_metadata,
                                        bool a_includeDeviceDetails) {
        return Send(a_address, a_subject, a_body, ToText(a_metadata), a_includeDeviceDetails);
    }

    static std::string GetDeviceDetailsMetadata();
    /// Writes the file in the data folder, replacing any. Throws std::invalid_argument for a name that is not a plain
    /// file name, and std::runtime_error when it cannot be written.
    static void CreateTextAttachment(std::string_view a_fileName, std::string_view a_contents);

    static std::string ToText(const Table& a_table);
};
