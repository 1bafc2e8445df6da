#include <gmock/gmock.h>

#include "app/setup/standins/LocalDevice.h"
#include "engine/host/Device.h"
#include "foundation/events/EventHandler.h"
#include "foundation/events/EventRouter.h"
#include "platform/bridges/CrossPromoExtension.h"
#include "platform/bridges/HapticPlayer.h"
#include "platform/bridges/KelvoCalendar.h"
#include "platform/bridges/KelvoEmail.h"
#include "platform/bridges/KelvoOBBDownloader.h"
#include "platform/bridges/KelvoSupport.h"
#include "platform/sdk/EmailSdk.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"
#include "ui/names/ActionNames.h"
#include "ui/names/KelvoUIEventCode.h"

namespace {

using testing::HasSubstr;
using Status = KelvoEmail::EmailStatus;

class BridgesTest : public EngineTest {
protected:
    BridgesTest() { InstallLocalDevice(*m_application); }

    /// Each mail in the outbox, in the order written, with its attachment's contents after it.
    std::vector<std::string> Outbox() const {
        std::vector<Path> files;
        const Path folder = m_host.DataFolder() / "outbox/mail";
        // No folder means that nothing has been sent, and iterating over a missing one would
        // throw.
        if (!Files::Exists(folder)) return {};
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        // A directory is listed in no particular order. Sorting by name restores the order of
        // writing, on which the indices in the tests depend.
        std::ranges::sort(files);
        std::vector<std::string> mails;
        for (const Path& file : files) mails.push_back(ReadBack(file).value_or(""));
        return mails;
    }
};

TEST_F(BridgesTest, MailGoesToTheOutboxWithTheDetailsAndNotesAttached) {
    EXPECT_EQ(KelvoEmail::Send("a@b.c", "Hello", "Body text", false), Status::kSent);
    EXPECT_EQ(KelvoEmail::SendWithMetadata("a@b.c", "Notes", "", "abc", false), Status::kSent);
    EXPECT_EQ(KelvoEmail::Send("a@b.c", "Table", {{"lap", "3"}, {"car", "Wren"}}, false), Status::kSent);
    EXPECT_EQ(KelvoEmail::SendWithMetadata("a@b.c", "Both", "Hi", {{"seed", "7"}}, true), Status::kSent);
    const std::vector<std::string> outbox = Outbox();
    // Four mails make six files, because the second and the fourth carry an attachment: 1 belongs
    // to 2, and 4 to 5.
    ASSERT_EQ(outbox.size(), 6u);
    EXPECT_EQ(outbox[0], "To: a@b.c\nSubject: Hello\n\nBody text");
    // An attachment is named after its mail, and comes just before it.
    EXPECT_EQ(outbox[1], "abc");
    EXPECT_THAT(outbox[2], HasSubstr("\nAttachment: "));
    // Pairs passed as the body become one line each, in the order given.
    EXPECT_THAT(outbox[3], testing::EndsWith("\n\nlap: 3\ncar: Wren\n"));
    // The last argument asks for the device details. They come first in the attachment, and the
    // caller's own pairs follow them.
    EXPECT_THAT(outbox[4], testing::StartsWith("manufacturer: "));
    EXPECT_THAT(outbox[4], testing::EndsWith("seed: 7\n"));
    // The leading line break makes a key count only at the start of a line.
    for (const char* key : {"\nmodel: ", "\ncpu: ", "(x", "\nsysmem: ", "\nshaderlevel: ", "\nversion: "})
        EXPECT_THAT(outbox[4], HasSubstr(key));
    EXPECT_EQ(ReadBack(m_host.DataFolder() / "metadata.txt"), outbox[4]);
}

TEST_F(BridgesTest, MailSaysWhenNoClientOpenedAndTakesOnlyPlainAttachmentNames) {
    // A plain file in place of the folder makes the local outbox fail to write, which is reported
    // the same way as a mail client that does not open.
    ASSERT_TRUE(Files::Write(m_host.DataFolder() / "outbox/mail", "a file where the folder should be"));
    EXPECT_EQ(KelvoEmail::Send("a@b.c", "Hello", "Body", false), Status::kEmailClientUnavailble);
    struct Closed final : EmailSdk {
        bool Compose(const Mail& /*a_mail*/) override { return false; }
    };
    // Takes the place of the local mail service, so the next send gets its refusal from here.
    m_application->GetWorld().Install<EmailSdk>(std::make_shared<Closed>());
    EXPECT_EQ(KelvoEmail::Send("a@b.c", "Hello", "Body", true), Status::kEmailClientUnavailble);

    // A name has to be a single plain file name. Separators, an empty name and the parent folder
    // are refused with an exception, and the check below shows that nothing was written one level
    // up.
    for (const char* name : {"../escape.txt", "sub/file.txt", "", ".."})
        EXPECT_THROW(KelvoEmail::CreateTextAttachment(name, "x"), std::invalid_argument) << name;
    EXPECT_FALSE(Files::Exists(m_host.DataFolder().parent_path() / "escape.txt"));
}

TEST_F(BridgesTest, SupportWritesAConversationToItsAddress) {
    WriteAsset("resources/KelvoSupport.json", R"({"KelvoSupport": {"m_sSupportEmailAddress": "help@example.com",
        "m_sSupportEmailTitle": "Featherfoot", "m_sSupportEmailBody": "What happened?"}})");
    KelvoSupport::Create()->ShowConversation();
    KelvoSupport::Create()->ShowPrefilledConversation("My car is stuck");
    const std::vector<std::string> outbox = Outbox();
    // Each conversation sends the device details along, so two of them make four files, with the
    // mails at 1 and 3.
    ASSERT_EQ(outbox.size(), 4u);
    EXPECT_THAT(outbox[1], testing::StartsWith("To: help@example.com\nSubject: Featherfoot\nAttachment: "));
    EXPECT_THAT(outbox[1], testing::EndsWith("\n\nWhat happened?"));
    EXPECT_THAT(outbox[2], testing::StartsWith("manufacturer: "));
    // The prefilled text takes the place of the configured body and is not added to it.
    EXPECT_THAT(outbox[3], testing::EndsWith("\n\nMy car is stuck"));
    EXPECT_EQ(KelvoSupport::Create()->InboxUnreadMessageCount(), 0);
}

TEST_F(BridgesTest, PictureLinksAreToldFromVideoLinks) {
    using KelvoPlatform::Plugins::KelvoPromo::CrossPromoExtension::StringExtensions;
    // Letter case does not matter, but the text has to end in a known extension with its dot. A
    // query after the extension, the longer "jpeg" and a bare "png" all fail.
    const std::pair<const char*, bool> cases[] = {
        {"pic.PNG", true}, {"http://x/a.b.jpg", true}, {"pic.png?x=1", false}, {"pic.jpeg", false}, {"png", false}};
    for (const auto& [text, image] : cases) {
        EXPECT_EQ(StringExtensions::IsImageURL(text), image) << text;
        // Whatever is not a picture counts as a video, even text that is no link at all.
        EXPECT_EQ(StringExtensions::IsVideoURL(text), !image) << text;
    }
    EXPECT_EQ(KelvoCalendar::CalendarPermissionStatus(), "UNSUPPORTED");
}

TEST_F(BridgesTest, HapticsAskForTheirStrength) {
    std::vector<Boxed> asked;
    // Keeps the boxed parameter of each request, so the strength can be checked by type as well as
    // by value and order.
    const EventHandler listener([&](EnumValue, const Boxed& a_parameter) { asked.push_back(a_parameter); });
    EventRouter::Global().AddHandlerForValues(listener, {KelvoUIEventCode::HapticFeedback});
    const HapticPlayer& haptics = Spawn<HapticPlayer>();
    haptics.VibrateLight();
    haptics.VibrateHeavy();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Get<HapticFeedbackType>(), HapticFeedbackType::ImpactLight);
    EXPECT_EQ(asked[1].Get<HapticFeedbackType>(), HapticFeedbackType::ImpactHeavy);
}

TEST_F(BridgesTest, TheLoaderStartsItsSceneOnlyWhenItHasOne) {
    int started = 0;
    KelvoOBBDownloader::Events().StartGameEvent.Add([&] { ++started; });
    Spawn(R"({"KelvoOBBDownloader": {}})");
    // The loader does its work when a frame runs. Without a scene name it still logs the memory
    // size but starts nothing.
    Step();
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(m_log.Take("Bootloader: sys memory size="));
    // The scene has to exist before the next step, which loads it by this name and then raises the
    // event once.
    WriteAsset("scenes/Start.json", R"({"objects": [{"name": "Started"}]})");
    Spawn(R"({"KelvoOBBDownloader": {"m_startSceneName": "Start"}})");
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Scenes::Current().FindObject("Started"));
}

}  // namespace
