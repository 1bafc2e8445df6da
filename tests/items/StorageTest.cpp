/*
 * Tests how the inventory is encrypted, written, read back and recovered. The file is loaded when
 * the inventory is first used after a restart, so a test restarts, changes the file or the key,
 * and then touches the inventory. A file that can't be used gives a fresh inventory of 100 coins,
 * while 90 coins show that the purchase of the red kart was read back.
 */
#include "engine/core/ScopeExit.h"
#include "items/ItemTest.h"
#include "items/storage/Encryption.h"
#include "support/ReadBack.h"

namespace Shop {
namespace {

class StorageTest : public ItemTest {
protected:
    static void UseKey(std::string a_key) { World::Service<Encryption::Settings>().key = std::move(a_key); }

    const Path m_file = SaveLoadManager::FilePath(ItemSystem::USER_ITEM_DATAFILE_NAME);
};

TEST_F(StorageTest, TheCipherMatchesTheFileFormat) {
    UseKey("0123456789abcdef");
    EXPECT_EQ(Encryption::EncryptData("{}"), "y3DdwloqIEW0wTCEQYqauw==");
    EXPECT_EQ(Encryption::DecryptData("y3DdwloqIEW0wTCEQYqauw=="), "{}");
}

TEST_F(StorageTest, TheInstallKeyIsPrivateAndTimesSurviveExactly) {
    // Gives the purchase time a fraction of a second, so a save that rounded to whole seconds
    // would fail the exact comparison below.
    m_host.AdvanceTime(0.1234567);
    Buy("red");
    const DateTime bought = Record<Kart>("red")->DatePurchased();
    Restart();
    EXPECT_EQ(Record<Kart>("red")->DatePurchased(), bought);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_host.DataFolder() / Encryption::k_keyFileName).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, AFileThatCannotBeReadIsSetAside) {
    // Four stages of loading fail in turn: the text form, the decryption under this install's own
    // key, an empty file, and JSON that ends too early.
    for (const std::string& damaged : {std::string("not base64!"), std::string("y3DdwloqIEW0wTCEQYqauw=="),
                                       std::string(), Encryption::EncryptData("[1, 2")}) {
        Restart();
        ASSERT_TRUE(Files::Write(m_file, damaged));
        EXPECT_EQ(Balance<Coins>(), 100) << damaged;
        EXPECT_EQ(ReadBack(m_file.string() + ".bad"), damaged);
    }
}

TEST_F(StorageTest, NoCutOrAlteredByteCrashesTheLoad) {
    Buy("red");
    const std::string good = ReadBack(m_file).value();
    // Every fifth byte, which meets each block of the cipher and each group of its text form.
    for (std::size_t at = 0; at < good.size(); at += 5) {
        std::string altered = good;
        // Steps of five make the position alternate between even and odd, so the flips alternate
        // between a high bit and the lowest one.
        altered[at] = static_cast<char>(altered[at] ^ (at % 2 ? 0x01 : 0x40));
        for (const std::string& damaged : {good.substr(0, at), altered}) {
            Restart();
            ASSERT_TRUE(Files::Write(m_file, damaged));
            const int coins = Balance<Coins>();
            // Two outcomes are allowed, a fresh inventory or the complete saved one. 90 coins
            // without the kart would mean that half a save was taken in.
            ASSERT_TRUE(coins == 100 || (coins == 90 && Items().IsItemOwned("red"))) << at << ": " << coins;
        }
    }
    m_log.TakeErrors();
}

TEST_F(StorageTest, AKeyOfTheWrongLengthLeavesTheSaveAlone) {
    Buy("red");
    const auto saved = ReadBack(m_file);
    Restart();
    // Set after the restart and before the first use of the inventory, so the short key is in
    // force when the purchase tries to save.
    UseKey("short");
    Buy("cone");
    EXPECT_FALSE(m_log.TakeErrors().empty());
    EXPECT_EQ(ReadBack(m_file), saved);
}

TEST_F(StorageTest, OnlyASaveThatReachedTheFileIsAnnounced) {
    int saves = 0;
    // Starts the inventory before the listener is added, so that a save made during start-up would
    // not be counted.
    Items();
    DataFactoryEventHelper::AddListenerOnSave([&] { ++saves; });
    Buy("red");
    {
        Files::InjectWriteFaults([](Files::WriteStep a_step) { return a_step == Files::WriteStep::Rename; });
        // Removes the fault at the end of the block, even if the purchase throws, so later writes
        // work again.
        const ScopeExit mend([] { Files::InjectWriteFaults({}); });
        Buy("cone");
    }
    EXPECT_EQ(saves, 1);
    Restart();
    EXPECT_EQ(Balance<Coins>(), 90);
}

TEST_F(StorageTest, TheInventoryWorksAfterItIsDeletedOrReplaced) {
    Buy("red");
    const auto backup = SaveLoadManager::LoadFile<UserItemsData>(ItemSystem::USER_ITEM_DATAFILE_NAME, true);
    Items().DeleteLocalUserData();
    EXPECT_FALSE(Items().IsItemOwned("red"));
    EXPECT_EQ(Buy("cone"), Result::SUCCESS);

    // Replaces the inventory and does not merge into it: the kart returns and the cone bought
    // since is gone.
    Items().SetData(backup.value());
    EXPECT_TRUE(Items().IsItemOwned("red"));
    EXPECT_FALSE(Items().IsItemOwned("cone"));
}

}  // namespace
}  // namespace Shop
