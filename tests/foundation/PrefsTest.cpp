#include <filesystem>

#include <gmock/gmock.h>

#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"

namespace {

class Preferences : public EngineTest {
protected:
    Preferences() { Put("deviceid.dat", "dev1"); }

    void Put(std::string_view a_name, std::string_view a_text) {
        ASSERT_TRUE(Files::Write(m_host.DataFolder() / a_name, a_text));
    }
    std::optional<std::string> Contents(std::string_view a_name) { return ReadBack(m_host.DataFolder() / a_name); }
};

TEST_F(Preferences, TheFileHasAKnownFormAndAnyFaultRejectsItWhole) {
    World::Service<Prefs::Settings>().k_salt = "SALTSALT";
    Prefs("store").SetInt("Coins", 250);
    ASSERT_EQ(Contents("store.dat"), "1\nCoins=B2384FE2,i250\n");

    const std::pair<std::string, std::string> cases[] = {
        {"1\nCoins=B2384FE2,i950\n", "Check value error"},
        {"1\nCoins=B2384FE2,x250\n", "Invalid type code"},
        {"1\nCoins=B2384FE,i250\n", "Invalid pair format"},
        {"1\nCoins=B2384FE2,", "Invalid pair format"},
        {"-1\n", "Invalid count"},
        {"", "Invalid number"},
        {"2\nCoins=B2384FE2,i250", "Missing entry"},
        {"2\nCoins=B2384FE2,i250\nCoins=B2384FE2,i250\n", "Repeated key"}};
    for (const auto& [text, reason] : cases) {
        Put("store.dat", text);
        EXPECT_EQ(Prefs("store").Count(), 0) << text;
        EXPECT_TRUE(m_log.Take("Prefs: 'store.dat' parse error! " + reason)) << text;
        EXPECT_EQ(Contents("store.dat.bad"), text);
        ASSERT_TRUE(Files::Remove(m_host.DataFolder() / "store.dat.bad"));
    }
    Put("store.dat", "\xEF\xBB\xBF 1\r\nCoins=B2384FE2,s250\r\nignored");
    EXPECT_EQ(Prefs("store").GetString("Coins"), "250");
}

TEST_F(Preferences, ARejectedFileIsNotWrittenOverUntilItIsSetAside) {
    Put("store.dat", "damaged");
    Files::InjectWriteFaults([](Files::WriteStep a_step) { return a_step == Files::WriteStep::Rename; });
    Prefs store("store");
    store.SetInt("Coins", 1);
    Files::InjectWriteFaults({});
    EXPECT_EQ(Contents("store.dat"), "damaged");
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);

    store.Save();
    EXPECT_EQ(Contents("store.dat.bad"), "damaged");
    EXPECT_EQ(Prefs("store").GetInt("Coins"), 1);
}

TEST_F(Preferences, AnIdentifierWrittenWithALineBreakKeepsTheFileAndEveryRejectedFileIsKept) {
    Prefs("store").SetInt("Coins", 250);
    const std::string saved = Contents("store.dat").value();
    Put("deviceid.dat", " dev1\n");
    Restart();
    EXPECT_EQ(Prefs("store").GetInt("Coins"), 250);

    // Checked against another identifier, the file is set aside, and so is the one written in the meantime once the
    // first identifier is back: the first stays, older.
    Put("deviceid.dat", "dev2");
    Restart();
    Prefs("store").SetInt("Coins", 5);
    Put("deviceid.dat", "dev1");
    Restart();
    EXPECT_EQ(Prefs("store").Count(), 0);
    EXPECT_EQ(Contents("store.dat.1.bad"), saved);
    Put("store.dat", saved);
    EXPECT_EQ(Prefs("store").GetInt("Coins"), 250);
}

TEST_F(Preferences, ValuesKeepTheirTypesAndUnstorableOnesAreRefused) {
    Prefs written("store");
    written.SetFloat("third", 1.0f / 3.0f);
    written.SetFloat("tiny", 1e-5f);
    written.SetFloat("endless", std::numeric_limits<float>::infinity());
    written.SetBool("on", true);
    written.SetString("a,b", "x=1,y");
    written.SetString("empty", "");
    for (const char* key : {"", "a=b", "a\nb"}) written.SetInt(key, 1);
    written.SetString("lines", "a\rb");
    EXPECT_EQ(m_log.TakeErrors().size(), 4u);

    const Prefs read("store");
    EXPECT_EQ(read.Count(), 6);
    EXPECT_EQ(read.GetFloat("third"), 0.3333333f);
    EXPECT_THAT(read.ToString(), testing::HasSubstr(",f1E-05\n"));
    EXPECT_TRUE(read.GetBool("on"));
    EXPECT_EQ(read.GetString("a,b"), "x=1,y");
    EXPECT_EQ(read.GetString("empty", "default"), "");
    EXPECT_THROW(Prefs("../outside"), std::invalid_argument);
}

TEST_F(Preferences, AnEntryOfAnotherTypeReadsAsAbsentWithOneWarning) {
    // The type letter is outside the check value, so this file passes its checks.
    World::Service<Prefs::Settings>().k_salt = "SALTSALT";
    Put("store.dat", "1\nCoins=B2384FE2,s250\n");
    const Prefs read("store");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read.GetInt("Coins", 7), 7);
    EXPECT_EQ(read.GetFloat("Coins", 0.5f), 0.5f);
    EXPECT_TRUE(m_log.Take("Prefs: the entry \"Coins\" is of type string, not int; it reads as absent."));
    EXPECT_FALSE(m_log.Take("reads as absent"));
    EXPECT_EQ(read.GetString("Coins"), "250");
}

TEST_F(Preferences, AFrameWritesOnceAndQuittingLosesNothing) {
    struct LastWord : Component {
        void OnDestroy() override { KelvoPlayerPrefs::SetInt("last", 3); }
    };
    int writes = 0;
    Files::InjectWriteFaults([&writes](Files::WriteStep a_step) {
        writes += a_step == Files::WriteStep::Rename;
        return false;
    });
    KelvoPlayerPrefs::SetInt("a", 1);
    KelvoPlayerPrefs::SetInt("b", 2);
    EXPECT_EQ(writes, 0);
    Step(3);
    Files::FinishWrites();
    Files::InjectWriteFaults({});
    EXPECT_EQ(writes, 1);

    Spawn<LastWord>();
    Restart();
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("last"), 3);
}

TEST_F(Preferences, OnlyASoundBackupIsRestored) {
    KelvoPlayerPrefs::SetInt("Coins", 5);
    KelvoPlayerPrefs::BackupTo("good");
    KelvoPlayerPrefs::SetInt("Coins", 9);
    Put("damaged.dat", "1\nnonsense");
    EXPECT_FALSE(KelvoPlayerPrefs::RestoreFrom("missing"));
    EXPECT_FALSE(KelvoPlayerPrefs::RestoreFrom("damaged"));
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("Coins"), 9);
    EXPECT_TRUE(KelvoPlayerPrefs::RestoreFrom("good"));
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("Coins"), 5);
}

}  // namespace
