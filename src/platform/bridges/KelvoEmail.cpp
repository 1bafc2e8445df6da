/*
 * Puts together an e-mail, hands it to the composer service and reports whether the composer took
 * it. Send looks for the composer first and, when there are details or notes, has them written to
 * a text file in the data folder before naming that file in the mail. The details come from the
 * device facts as a table, and ToText turns that table into lines. A failed write leaves Send as
 * an exception, not as a status.
 */
#include "platform/bridges/KelvoEmail.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/host/Device.h"
#include "engine/host/Host.h"
#include "foundation/core/KelvoCore.h"
#include "platform/sdk/EmailSdk.h"

namespace {

// 1 << 20 is 1048576; dividing a byte count by it drops the remainder.
constexpr std::uint64_t k_megabyte = 1 << 20;

// Joins without checking: CreateTextAttachment tests the name first, and Send asks only for the
// constant name that call has already accepted.
Path AttachmentPath(std::string_view a_fileName) {
    return Host::Current().DataFolder() / a_fileName;
}

// Accepts one path component: "metadata.txt" passes, while "", "..", "a/b", "a\b" and a name
// holding a NUL are refused.
bool IsPlainFileName(std::string_view a_name) {
    return !a_name.empty() && a_name != "." && a_name != ".." &&
           a_name.find_first_of("/\\") == std::string_view::npos && a_name.find('\0') == std::string_view::npos;
}

}  // namespace

KelvoEmail::EmailStatus KelvoEmail::Send(const std::string& a_address, const std::string& a_subject,
                                         const std::string& a_body, const std::string& a_metadata,
                                         bool a_includeDeviceDetails) {
    EmailSdk* composer = World::FindService<EmailSdk>();
    // Leaving here, before the attachment step, means no file is written when nothing could send
    // it.
    if (!composer) return EmailStatus::kEmailClientUnavailble;
    EmailSdk::Mail mail{a_address, a_subject, a_body};
    if (a_includeDeviceDetails || !a_metadata.empty()) {
        // Each detail line ends in a newline, so the notes that follow begin on a line of their
        // own.
        CreateTextAttachment(k_sMetadataFilename,
                             (a_includeDeviceDetails ? GetDeviceDetailsMetadata() : std::string()) + a_metadata);
        mail.attachment = AttachmentPath(k_sMetadataFilename);
    }
    return composer->Compose(mail) ? EmailStatus::kSent : EmailStatus::kEmailClientUnavailble;
}

std::string KelvoEmail::GetDeviceDetailsMetadata() {
    const DeviceFacts& facts = Device::Current().Facts();
    return ToText({
        {"manufacturer", facts.manufacturer},
        {"model", facts.model},
        {"device", facts.model},
        {"os", facts.operatingSystem},
        {"cpu", Format("{0}(x{1})", facts.processorType, facts.processorCount)},
        {"gpu", facts.graphics.name},
        {"sysmem", Format("{0}", Device::Current().Memory().total / k_megabyte)},
        {"graphicsmem", Format("{0}", facts.graphics.memoryMegabytes)},
        {"shaderlevel", Format("{0}", facts.graphics.shaderLevel)},
        {"version", KelvoCore::GetBundleVersion()},
    });
}

void KelvoEmail::CreateTextAttachment(std::string_view a_fileName, std::string_view a_contents) {
    if (!IsPlainFileName(a_fileName)) throw std::invalid_argument(Format("\"{0}\" is not a file name", a_fileName));
    if (!Files::Write(AttachmentPath(a_fileName), a_contents)) {
        throw std::runtime_error(Format("{0} could not be written", a_fileName));
    }
}

std::string KelvoEmail::ToText(const Table& a_table) {
    std::string text;
    // An empty table gives an empty string, which Send takes as no notes.
    for (const auto& [key, value] : a_table) text += key + ": " + value + '\n';
    return text;
}
