/*
 * Provides notifications and e-mail through files in the data folder. A scheduled notification is
 * kept in m_waiting and saved; once it is due, ShowDue logs it, notes it in the outbox and marks
 * it as shown, and CheckReceived later removes it and reports it to the game. Changes to the list
 * are written back to the file, so waiting entries survive a restart. E-mails become text files,
 * with any attachment stored beside them.
 */
#include "app/setup/standins/LocalDevice.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "app/setup/standins/Journal.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "platform/sdk/EmailSdk.h"
#include "platform/sdk/NotificationSdk.h"

namespace {

// Used for both writing and reading the due times, so the two stay in step. It holds whole
// seconds, so a fraction of a second does not survive a restart.
constexpr std::string_view k_timeFormat = "yyyy-MM-ddTHH:mm:ssZ";
constexpr std::uintmax_t k_maxWaitingBytes = 1 << 20;
/// A screenshot, which the game keeps to 2 MB, or a report.
constexpr std::uintmax_t k_maxAttachmentBytes = 16 << 20;

// A value that is not a string gives an empty text, so a damaged title or body does not cost the
// whole entry.
std::string TextOr(const Json& a_value, std::string_view a_key) {
    const std::string* text = a_value[a_key].AsString();
    return text ? *text : std::string();
}

/// Keeps the notifications that wait for their time in a file, and shows each when it comes.
class LocalNotifications final : public NotificationSdk, public System {
public:
    LocalNotifications(Path a_file, std::shared_ptr<Journal> a_outbox, const WallClock& a_clock)
        : m_file(std::move(a_file)), m_outbox(std::move(a_outbox)), m_clock(a_clock) {
        Load();
    }

    int Schedule(const Notification& a_notification) override {
        // After 2147483647 the count starts again at 1. This avoids a signed overflow and keeps
        // the ids positive, as Load demands.
        m_lastId = m_lastId == std::numeric_limits<int>::max() ? 1 : m_lastId + 1;
        const DateTime due = m_clock.UtcNow() + TimeSpan::FromSeconds(static_cast<double>(a_notification.delaySeconds));
        m_waiting.push_back({m_lastId, a_notification.title, a_notification.subtitle, due, false});
        Save();
        return m_lastId;
    }

    void Cancel(int a_id) override {
        // An unknown id removes nothing and causes no write. An entry that was shown but not yet
        // received goes too, and is then not reported.
        if (std::erase_if(m_waiting, [a_id](const Waiting& a_entry) { return a_entry.id == a_id; })) Save();
    }

    void CheckReceived() override {
        // Comes first, so that whatever fell due since the last frame is reported in this same
        // call.
        ShowDue();
        std::vector<Waiting> shown;
        std::erase_if(m_waiting, [&](const Waiting& a_entry) {
            if (a_entry.shown) shown.push_back(a_entry);
            return a_entry.shown;
        });
        if (shown.empty()) return;
        // Saved before the reports go out, so an entry is not reported again after a restart. The
        // loop below runs over a separate list, so a receiver may schedule or cancel without
        // disturbing it.
        Save();
        for (const Waiting& entry : shown) {
            Received(Json(Json::Object{{"id", entry.id}, {"title", entry.title}, {"body", entry.body}}).Dump());
        }
    }

    void OnPhase(FramePhase a_phase) override {
        if (a_phase == FramePhase::Input) ShowDue();
    }

private:
    struct Waiting {
        int id;
        std::string title;
        std::string body;
        DateTime due;
        bool shown;
    };

    /// Also while the game is in the background, where frames may not run.
    void ShowDue() {
        const DateTime now = m_clock.UtcNow();
        bool changed = false;
        for (Waiting& entry : m_waiting) {
            // Entries already shown stay in the list until CheckReceived takes them out, and this
            // test keeps them from being shown twice.
            if (entry.shown || entry.due > now) continue;
            entry.shown = changed = true;
            Log::Info("Notification shown: {0}: {1}", entry.title, entry.body);
            m_outbox->Append("notification", {{"id", entry.id}, {"title", entry.title}, {"body", entry.body}});
        }
        // One write covers all entries that fell due together, and a frame with none due writes
        // nothing.
        if (changed) Save();
    }

    void Load() {
        const std::optional<Json> kept = Json::TryParse(Files::Read(m_file, k_maxWaitingBytes).value_or(""));
        // A missing file simply means an empty list. One that exists but gives no valid JSON is
        // set aside first, because the next Save writes to the same path.
        if (!kept) {
            if (Files::Exists(m_file)) Files::SetAside(m_file);
            return;
        }
        // Clamped while still 64 bits wide, so the cast cannot change the number. A stored
        // 5000000000 becomes 2147483647, after which the next id is 1; a negative one becomes 0,
        // with the same result.
        m_lastId = static_cast<int>(
            std::clamp<std::int64_t>((*kept)["lastId"].AsInteger().value_or(0), 0, std::numeric_limits<int>::max()));
        const Json::Array* entries = (*kept)["waiting"].AsArray();
        for (const Json& entry : entries ? *entries : Json::Array{}) {
            const std::optional<std::int64_t> id = entry["id"].AsInteger();
            const std::optional<DateTime> due = DateTime::Parse(TextOr(entry, "due"), k_timeFormat);
            // Only the faulty entry is skipped, and the rest of the list is still loaded.
            if (!id || !due || *id < 1 || *id > std::numeric_limits<int>::max()) continue;
            // The shown mark is restored as well, so a notification shown before the game quit is
            // not shown again but still reaches the next CheckReceived.
            m_waiting.push_back({static_cast<int>(*id), TextOr(entry, "title"), TextOr(entry, "body"), *due,
                                 entry["shown"].AsBool().value_or(false)});
        }
    }

    // Writes the whole list together with the last id, so that ids go on counting after a restart.
    // If the write fails, the list in memory stays in use and a warning is logged.
    void Save() const {
        Json::Array entries;
        for (const Waiting& entry : m_waiting) {
            entries.emplace_back(Json::Object{{"id", entry.id},
                                              {"title", entry.title},
                                              {"body", entry.body},
                                              {"due", entry.due.ToString(k_timeFormat)},
                                              {"shown", entry.shown}});
        }
        if (!Files::Write(m_file, Json(Json::Object{{"lastId", m_lastId}, {"waiting", entries}}).Dump(2))) {
            Log::Warning("The waiting notifications could not be kept in {0}.", m_file.string());
        }
    }

    Path m_file;
    std::shared_ptr<Journal> m_outbox;
    const WallClock& m_clock;
    std::vector<Waiting> m_waiting;
    int m_lastId = 0;
};

/// Writes each e-mail into a folder, as the composer would have shown it.
class LocalMail final : public EmailSdk {
public:
    LocalMail(Path a_folder, const WallClock& a_clock) : m_folder(std::move(a_folder)), m_clock(a_clock) {}

    // Writes the attachment first and the text last, so a text file does not name an attachment
    // that failed to be stored. An attachment that cannot be read or written makes the call return
    // false with no text file.
    bool Compose(const Mail& a_mail) override {
        const std::string name = NextName();
        std::string text = "To: " + a_mail.address + "\nSubject: " + a_mail.subject + "\n";
        if (a_mail.attachment) {
            const std::optional<std::string> attached = Files::Read(*a_mail.attachment, k_maxAttachmentBytes);
            if (!attached) return false;
            // The shared name in front keeps equal file names apart: "shot.png" from two mails
            // ends up in two files.
            const std::string attachedName = name + '-' + a_mail.attachment->filename().string();
            if (!Files::Write(m_folder / attachedName, *attached)) return false;
            text += "Attachment: " + attachedName + "\n";
        }
        text += "\n" + a_mail.body;
        if (!Files::Write(m_folder / (name + ".txt"), text)) return false;
        Log::Info("E-mail to \"{0}\" written to outbox/mail/{1}.txt", a_mail.address, name);
        return true;
    }

private:
    /// By the time, and a count within the second.
    std::string NextName() {
        const std::string stamp = m_clock.UtcNow().ToString("yyyyMMdd-HHmmss");
        // Ends at the first count whose text file does not exist, so a second mail in the same
        // second gets "-2". Attachments are not looked at, so the name of a failed mail can be
        // used again.
        for (int count = 1;; ++count) {
            std::string name = Format("{0}-{1}", stamp, count);
            if (!Files::Exists(m_folder / (name + ".txt"))) return name;
        }
    }

    Path m_folder;
    const WallClock& m_clock;
};

}  // namespace

void InstallLocalDevice(Application& a_application) {
    const Host& host = a_application.GetHost();
    World& world = a_application.GetWorld();
    const auto outbox = std::make_shared<Journal>(host.DataFolder() / "outbox/notifications.jsonl", host);
    const auto notifications =
        std::make_shared<LocalNotifications>(host.DataFolder() / "notifications/pending.json", outbox, host);
    // Both entries hold the same object, so what is scheduled through the interface is in the very
    // list that OnPhase goes through.
    world.Install<NotificationSdk>(notifications);
    world.Install<LocalNotifications>(notifications);
    world.Install<EmailSdk>(std::make_shared<LocalMail>(host.DataFolder() / "outbox/mail", host));
}
