#include <thread>

#include "engine/host/FixedDevice.h"
#include "engine/host/LinuxDevice.h"
#include "engine/render/textures/Bitmap.h"
#include "foundation/core/KelvoCore.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"

namespace {

using Core = EngineTest;

TEST_F(Core, TheServiceIsMadeOnceAndChannelsComeFromItsTemplate) {
    WriteAsset("resources/KelvoCoreAndroidTV.json", "{}");
    WriteAsset("resources/KelvoCoreAndroid.json",
               R"({"KelvoCore": {"m_logChannels": [{"m_sName": "Quiet", "m_bActive": false}, {"m_sName": "Quiet"}]}})");
    EXPECT_TRUE(KelvoCore::IsAnyLogChannelActive({"Quiet"}));
    EXPECT_FALSE(KelvoCore::Exists());
    EXPECT_EQ(KelvoCore::Get()->Name(), "KelvoCore");
    KelvoCore::Log("hidden", {"Quiet"});
    KelvoCore::Log("shown", {"Quiet", "New"});
    EXPECT_FALSE(m_log.Take("hidden"));
    EXPECT_TRUE(m_log.Take("shown"));
    EXPECT_NE(KelvoCore::GetStackTrace("", false).find("KelvoCore.GetStackTrace:::"), std::string::npos);

    KelvoCore::Destroy();
    EXPECT_EQ(KelvoCore::Get(), nullptr);
    const Handle<KelvoCore> second = KelvoCore::Create();
    Step();
    EXPECT_TRUE(second);
}

TEST_F(Core, PostedActionsRunInOrderPastOneThatThrows) {
    KelvoCore::Get();
    std::vector<int> order;
    KelvoCore::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
    std::thread worker([&order] {
        for (int i = 0; i < 500; ++i) KelvoCore::ExecuteOnMainThread([&order, i] { order.push_back(i); });
    });
    Step(20);
    worker.join();
    Step();
    EXPECT_EQ(order.size(), 500u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_TRUE(m_log.Take("broken"));
}

TEST_F(Core, TheDeviceIdentifierOutlivesTheVendorIdentifier) {
    constexpr std::string_view k_digestOfAbc = "900150983cd24fb0d6963f7d28e17f72";
    FixedDevice::Install().facts.installIdentifier = "abc";
    EXPECT_EQ(KelvoCore::DeviceIdentifier(), k_digestOfAbc);
    Restart();
    EXPECT_EQ(KelvoCore::DeviceIdentifier(), k_digestOfAbc);
    EXPECT_NE(KelvoCore::VendorIdentifier(), k_digestOfAbc);
}

TEST_F(Core, StartUpGoesOnWhenTheIdentifierCannotBeStored) {
    Files::InjectWriteFaults([](Files::WriteStep) { return true; });
    EXPECT_EQ(KelvoCore::DeviceIdentifier(), KelvoCore::VendorIdentifier());
    Files::InjectWriteFaults({});
    EXPECT_TRUE(m_log.Take("could not store the device id"));
    EXPECT_TRUE(m_log.Take("TOTAL STORAGE: 64.00GB (68,719,476,736 bytes)"));
}

TEST_F(Core, ThePowerIndexFollowsModelThenChipThenCoresAndMemory) {
    WriteAsset("resources/KelvoCore.json", R"({"KelvoCore": {"m_deviceQualityCategories": [{"m_devices": ["Slow"]}],
        "m_gpuQualityCategories": [{"m_gpus": ["f"]}, {}, {}, {"m_gpus": ["fast"]}]}})");
    const std::tuple<int, int, const char*, const char*, int> cases[] = {
        {4, 3072, "", "", 2}, {8, 3071, "", "", 1},      {1, 4096, "", "", 0},
        {2, 2047, "", "", 0}, {1, 512, "FAST 9", "", 3}, {8, 8192, "FAST 9", "Slow", 0}};
    for (const auto& [cores, megabytes, chip, model, index] : cases) {
        Restart();
        FixedDevice::Install().facts = {
            .model = model, .processorCount = cores, .memoryMegabytes = megabytes, .graphics = {.name = chip}};
        EXPECT_EQ(KelvoCore::GetDevicePowerIndex(), index) << cores << " cores, " << megabytes << " MB, " << chip;
    }
}

TEST_F(Core, TheVersionScanStopsAfterTheFirstDottedRun) {
    const std::pair<const char*, float> cases[] = {
        {"OS 8.1.0 / API-27", 8.1f}, {"OS 9 / API-28 (R1.18)", 9281.18f}, {"OS", 0.0f}};
    for (const auto& [description, version] : cases) {
        FixedDevice::Install().facts.operatingSystem = description;
        EXPECT_EQ(KelvoCore::OSVersion(), version) << description;
    }
}

TEST_F(Core, TheRealDeviceAnswersAndKeepsItsIdentifier) {
    const LinuxDevice device(m_host, m_application->Settings());
    EXPECT_GT(device.Facts().memoryMegabytes, 0);
    EXPECT_GT(device.ProcessMemory(), 0u);
    EXPECT_GT(device.Storage().total, 0u);
    Restart();
    EXPECT_EQ(LinuxDevice(m_host, m_application->Settings()).Facts().installIdentifier,
              device.Facts().installIdentifier);
    m_application->Settings().DeleteAll();
    EXPECT_NE(LinuxDevice(m_host, m_application->Settings()).Facts().installIdentifier,
              device.Facts().installIdentifier);
}

TEST_F(Core, ADialogTellsWhichButtonWasChosen) {
    for (const auto& [button, expected] : {std::pair{0, false}, {1, true}, {-1, false}}) {
        std::optional<bool> answer;
        m_host.SetMessageBoxAnswer(button);
        KelvoCore::ShowSystemDialog("Quit", "Sure?", "Yes", "No", [&answer](bool a_yes) { answer = a_yes; });
        EXPECT_EQ(answer, expected) << button;
    }
}

TEST_F(Core, AFailedScreenshotSaysSo) {
    std::vector<bool> results;
    const auto note = [&results](bool a_stored) { results.push_back(a_stored); };
    KelvoCore::TakeScreenshot("../shot.png", 0, note);
    KelvoCore::TakeScreenshot("shot.png", 0, note);
    RunFor(27.0, 0.1);
    EXPECT_EQ(results, std::vector(2, false));
    EXPECT_TRUE(m_log.Take("not a name inside"));
    EXPECT_TRUE(m_log.Take("after 5 attempts"));
}

class Screenshots : public EngineTest {
protected:
    Screenshots() : EngineTest({.size = {64, 32}, .graphics = true}) {}
};

TEST_F(Screenshots, TakeTheNextNumberAndAreHalvedOnceWhenTooLarge) {
    const TemporaryFolder pictures;
    FixedDevice::Install().picturesFolder = pictures.Get();
    for (const char* name : {"shot9999.png", "shot10000.png"}) ASSERT_TRUE(Files::Write(pictures.Get() / name, ""));
    for (const auto& [limit, name, width] : {std::tuple{0, "shot10001.png", 128}, {1, "shot10002.png", 64}}) {
        bool stored = false;
        KelvoCore::SaveScreenshotToPhotoAlbum("shot.png", limit, [&stored](bool a_stored) { stored = a_stored; });
        Step(3);
        ASSERT_TRUE(stored);
        EXPECT_EQ(Bitmap::FromPng(ReadBack(pictures.Get() / name).value()).Size().x, width);
    }
}

}  // namespace
