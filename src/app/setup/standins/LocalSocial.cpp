#include "app/setup/standins/LocalSocial.h"

#include <algorithm>
#include <list>
#include <memory>

#include "app/setup/standins/Journal.h"
#include "engine/core/data/Codec.h"
#include "engine/host/Application.h"
#include "platform/sdk/SocialSdks.h"
#include "platform/social/SocialUser.h"

namespace {

Json::Array ItemsOf(const Json& a_list) {
    return a_list.AsArray() ? *a_list.AsArray() : Json::Array{};
}

/// What a service knows, in a file that is read afresh for each question.
class Account {
public:
    explicit Account(Path a_file) : m_file(std::move(a_file)) {}

    Json Get(std::string_view a_key) const { return Read().value_or(Json{})[a_key]; }
    bool Is(std::string_view a_key) const { return Get(a_key).AsBool() == true; }
    Json Me() const {
        const Json me = Get("me");
        return me.AsObject() ? me : Json::Object{{"id", "1"}, {"name", "Local Player"}};
    }
    bool SignIn() { return !Is("refuse") && Set("signedIn", true); }

    bool Set(std::string_view a_key, Json a_value) {
        std::optional<Json> all = Read();
        if (!all && Files::Exists(m_file) && !Files::SetAside(m_file)) return false;
        Json changed = std::move(all).value_or(Json{});
        changed.Set(a_key, std::move(a_value));
        return bool(Files::Write(m_file, changed.Dump(2)));
    }

private:
    std::optional<Json> Read() const { return Json::TryParse(Files::Read(m_file, k_maxBytes).value_or("")); }

    static constexpr std::uintmax_t k_maxBytes = 1 << 20;

    Path m_file;
};

class LocalSocialNetwork final : public SocialNetworkSdk {
public:
    LocalSocialNetwork(Path a_file, std::shared_ptr<Journal> a_outbox)
        : m_account(std::move(a_file)), m_outbox(std::move(a_outbox)) {}

    bool IsInitialised() const override { return m_initialised; }
    void Init(Callback<> a_onComplete, Callback<bool>) override {
        m_initialised = true;
        World::Current().PostToNextFrame(a_onComplete);
    }
    void ActivateApp() override {}
    void SetDataProcessingOptions(const Texts& a_options) override {
        m_account.Set("dataProcessing", ToJson(a_options));
    }

    bool IsLoggedIn() const override { return m_account.Is("signedIn"); }
    std::optional<std::string> AccessToken() const override {
        return IsLoggedIn() ? TextAt(m_account.Me(), "id") : std::nullopt;
    }
    void LogIn(const Texts& a_permissions, Done a_done) override {
        if (!m_account.SignIn()) return Answer(a_done, {"the sign-in was refused", {}});
        Json granted = m_account.Get("permissions");
        const Json::Array denied = ItemsOf(m_account.Get("denied"));
        for (const std::string& name : a_permissions)
            granted.Set(name, std::ranges::count(denied, Json(name)) ? "declined" : "granted");
        m_account.Set("permissions", granted);
        Answer(a_done, {});
    }
    void LogOut() override { m_account.Set("signedIn", false); }

    void Get(const std::string& a_query, Done a_done) override {
        Serve(a_done, [&]() -> Json {
            if (a_query.starts_with("me?")) return Player();
            return Json::Object{{"data", a_query == "/me/permissions" ? Permissions() : Scores()}};
        });
    }
    void Post(const std::string&, const std::pair<std::string, std::string>& a_field, Done a_done) override {
        Serve(a_done, [&] {
            Json me = m_account.Me();
            me.Set(a_field.first, a_field.second);
            return m_account.Set("me", me);
        });
    }
    void FeedShare(const std::string& a_link, const std::string& a_caption, Done a_done) override {
        Serve(a_done, [&] {
            m_outbox->Append("feed", {{"link", a_link}, {"caption", a_caption}});
            return true;
        });
    }
    void AppRequest(const std::string& a_message, const std::string& a_title, const Texts& a_filters,
                    Done a_done) override {
        Serve(a_done, [&] {
            m_outbox->Append("request", {{"title", a_title}, {"message", a_message}, {"filters", ToJson(a_filters)}});
            Json::Array recipients;
            for (const Json& person : ItemsOf(m_account.Get("friends")))
                recipients.emplace_back(Json::Object{{"to", person["id"]}});
            return recipients;
        });
    }

private:
    static void Answer(const Done& a_done, const Reply& a_reply) {
        World::Current().PostToNextFrame([a_done, a_reply] { a_done(a_reply); });
    }
    void Serve(const Done& a_done, const std::function<Json()>& a_answer) const {
        Answer(a_done, IsLoggedIn() ? Reply{{}, a_answer().Dump()} : Reply{"nobody is signed in", {}});
    }

    Json Player() const {
        Json me = m_account.Me();
        me.Set("friends", Json::Object{{"data", ItemsOf(m_account.Get("friends"))}});
        return me;
    }
    Json::Array Permissions() const {
        Json::Array entries;
        if (const Json known = m_account.Get("permissions"); known.AsObject()) {
            for (const auto& [name, status] : *known.AsObject())
                entries.emplace_back(Json::Object{{"permission", name}, {"status", status}});
        }
        return entries;
    }
    Json::Array Scores() const {
        Json::Array people = ItemsOf(m_account.Get("friends"));
        people.push_back(m_account.Me());
        Json::Array entries;
        for (const Json& person : people) {
            if (person.Find("score")) entries.emplace_back(Json::Object{{"user", person}, {"score", person["score"]}});
        }
        return entries;
    }

    Account m_account;
    std::shared_ptr<Journal> m_outbox;
    bool m_initialised = false;
};

class LocalGameServices final : public GameServicesSdk, public std::enable_shared_from_this<LocalGameServices> {
public:
    explicit LocalGameServices(Path a_file) : m_account(std::move(a_file)) {}

    void Init(const std::vector<std::string>&, bool) override {}
    std::shared_ptr<const Profile> LocalUser() const override { return m_localUser; }
    void Authenticate(bool a_silent, Callback<bool> a_done) override {
        // Without asking, only somebody who has signed in before gets in.
        const bool admitted = (!a_silent || m_account.Is("signedIn")) && m_account.SignIn();
        const auto user = admitted ? ProfileOf(m_account.Me()) : nullptr;
        m_localUser = user;
        Answer({user}, [a_done, admitted] { a_done(admitted); });
    }
    std::optional<std::string> ServerAuthCode() override {
        return m_localUser ? std::optional("local-" + m_localUser->id) : std::nullopt;
    }
    void SignOut() override {
        m_localUser = nullptr;
        m_account.Set("signedIn", false);
    }

    void LoadUsers(const std::vector<std::string>& a_ids, Callback<const Profiles&> a_done) override {
        std::vector<std::shared_ptr<Profile>> found;
        for (const Json& person : ItemsOf(m_account.Get("players"))) {
            if (std::ranges::count(a_ids, TextAt(person, "id").value_or(""))) found.push_back(ProfileOf(person));
        }
        Answer(found, [a_done, profiles = Profiles(found.begin(), found.end())] { a_done(profiles); });
    }
    void ReportScore(const std::string& a_leaderboardId, std::int64_t a_score) override {
        Keep("scores", a_leaderboardId, a_score);
    }
    void ReportProgress(const std::string& a_achievementId, float a_percent) override {
        Keep("achievements", a_achievementId, a_percent);
    }
    void ShowLeaderboardUI(const std::string& a_leaderboardId) override {
        const Json scores = m_account.Get("scores");
        Show("Leaderboards", a_leaderboardId.empty() ? scores : scores[a_leaderboardId]);
    }
    void ShowAchievementsUI() override { Show("Achievements", m_account.Get("achievements")); }

private:
    static void Show(const std::string& a_title, const Json& a_table) {
        Host::Current().ShowMessageBox(a_title, a_table.IsNull() ? "Nothing yet." : a_table.Dump(2), {"OK"});
    }
    void Keep(std::string_view a_table, std::string_view a_id, Json a_value) {
        Json table = m_account.Get(a_table);
        table.Set(a_id, std::move(a_value));
        m_account.Set(a_table, table);
    }
    static std::shared_ptr<Profile> ProfileOf(const Json& a_person) {
        const auto text = [&](std::string_view a_key) { return TextAt(a_person, a_key).value_or(""); };
        return std::make_shared<Profile>(Profile{text("id"), text("name"), text("avatar"), nullptr});
    }
    /// Answers in the next frame, and only then starts to load the profiles' avatars: an avatar comes some time after
    /// its profile, however fast it downloads, as it does from the service.
    void Answer(std::vector<std::shared_ptr<Profile>> a_profiles, std::function<void()> a_answer) {
        World::Current().PostToNextFrame(
            [services = weak_from_this(), a_profiles = std::move(a_profiles), a_answer = std::move(a_answer)] {
                a_answer();
                const auto self = services.lock();
                if (!self) return;
                for (const auto& profile : a_profiles) self->LoadAvatar(profile);
            });
    }
    void LoadAvatar(const std::shared_ptr<Profile>& a_profile) {
        if (!a_profile || a_profile->avatarUrl.empty()) return;
        const auto avatar = m_avatars.emplace(m_avatars.end(), a_profile->avatarUrl);
        avatar->Call()->WhenDone([this, avatar, a_profile] {
            a_profile->image = avatar->Decode();
            m_avatars.erase(avatar);
        });
    }

    Account m_account;
    std::shared_ptr<const Profile> m_localUser;
    std::list<PictureDownload> m_avatars;
};

class LocalShare final : public ShareSdk {
public:
    explicit LocalShare(std::shared_ptr<Journal> a_outbox) : m_outbox(std::move(a_outbox)) {}

    Outcome Share(const std::string& a_text, const Path& a_image) override {
        if ((!a_image.empty() && !Files::Exists(a_image)) || !m_outbox->IsWritable()) return Outcome::Failed;
        m_outbox->Append("share", {{"text", a_text}, {"image", a_image.string()}});
        return Outcome::Shown;
    }
    void OpenReviewPage() override { m_outbox->Append("review"); }

private:
    std::shared_ptr<Journal> m_outbox;
};

}  // namespace

void InstallLocalSocial(Application& a_application) {
    const Host& host = a_application.GetHost();
    const auto outbox = std::make_shared<Journal>(host.DataFolder() / "outbox/social.jsonl", host);
    World& world = a_application.GetWorld();
    world.Install<SocialNetworkSdk>(
        std::make_shared<LocalSocialNetwork>(host.DataFolder() / "social/network.json", outbox));
    world.Install<GameServicesSdk>(std::make_shared<LocalGameServices>(host.DataFolder() / "social/games.json"));
    world.Install<ShareSdk>(std::make_shared<LocalShare>(outbox));
}
