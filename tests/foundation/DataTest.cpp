#include <gmock/gmock.h>

#include "foundation/assets/ResourceManager.h"
#include "foundation/guid/BaseDataGUIDGroup.h"
#include "foundation/guid/SerializableGuid.h"
#include "foundation/guid/SerializedGuidDataCollection.h"
#include "foundation/serializable/SerializableAnyEnum.h"
#include "foundation/singletons/InstanceContainer.h"
#include "support/EngineTest.h"

namespace {

using Data = EngineTest;

NAMED_ENUM(Tyre, Slick, Wet = 2, Studded = 5);
REGISTER_ENUM(Tyre);

template <class T>
T Read(std::string_view a_json) {
    return FromJson<T>(Json::Parse(a_json), "test");
}

struct Entry : IDataWithGUID {
    static void Describe(Fields<Entry>& a_fields) { a_fields.FIELD(guid).FIELD(name); }
    const GUID& Guid() const override { return guid; }
    const std::string& Name() const override { return name; }

    GUID guid;
    std::string name;
};

struct Catalogue : SerializedGuidDataCollection<Entry>, BaseDataGUIDGroup {
    static void Describe(Fields<Catalogue>& a_fields) {
        a_fields.Base<SerializedGuidDataCollection<Entry>>().Base<BaseDataGUIDGroup>().FIELD(entries);
    }
    std::span<const Entry> AllDatas() const override { return entries; }
    int GetNumPossibleDataInstances() const override { return 1; }
    GUID GetPossibleDataInstanceGUIDAtIndex(int) const override { return entries.back().guid; }
    const IDataWithGUID& GetMasterDataListEntryAtIndex(int a_index) const override { return entries[a_index]; }
    const IDataWithGUID* GetMasterDataListEntryWithGUID(const GUID& a_guid) const override {
        return GetEntryByGuid(a_guid);
    }
    int GetNumMasterDataListEntries() const override { return static_cast<int>(entries.size()); }

    std::vector<Entry> entries;
};

TEST(Guid, ReadsEveryTextFormIntoTheMixedEndianLayout) {
    const std::string canonical = "00112233-4455-6677-8899-aabbccddeeff";
    for (const std::string& text :
         {canonical, " {" + canonical + "} ", std::string("(00112233445566778899AABBCCDDEEFF)")}) {
        EXPECT_EQ(GUID(text).ToString(), canonical) << text;
    }
    EXPECT_THAT(GUID(canonical).ToByteArray(), testing::ElementsAre(0x33, 0x22, 0x11, 0, 0x55, 0x44, 0x77, 0x66, 0x88,
                                                                    0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF));
    for (const std::string& text :
         {canonical + "0", "{" + canonical + ")", std::string(36, '1'), std::string(32, 'g')}) {
        EXPECT_FALSE(GUID::Parse(text)) << text;
    }
    const GUID tooShort(std::vector<std::uint8_t>(15, 1));
    EXPECT_TRUE(tooShort.IsValid());
    EXPECT_EQ(tooShort, GUID::Invalid);
    EXPECT_EQ(GUID::Generate().ToString()[14], '4');
    EXPECT_EQ(Read<SerializableGuid>(R"({"m_guidString": ")" + canonical + "\"}"), SerializableGuid(GUID(canonical)));
}

TEST(Guid, ACatalogueKeepsTheFirstOfTwinsAndAGroupStopsWhenItRunsOut) {
    const GUID one(std::string(32, '1'));
    const GUID two(std::string(32, '2'));
    const auto catalogue = Read<Catalogue>(Format(R"({{"m_groupSelectionType": "Fixed", "entries": [
        {{"guid": "{0}", "name": "first"}}, {{"guid": "{0}", "name": "twin"}}, {{"guid": "{1}"}}]}})",
                                                  one, two));
    EXPECT_EQ(catalogue.GetEntryByGuid(one)->name, "first");
    EXPECT_EQ(catalogue.GetEntryByGuid(GUID::Invalid), nullptr);
    EXPECT_EQ(catalogue.GetGuidGroup(3), (std::vector{two, one, GUID::Invalid}));
}

TEST_F(Data, AStoredEnumerationFollowsItsName) {
    const std::pair<const char*, Tyre> cases[] = {
        {"Studded", Tyre::Studded}, {"", Tyre::Wet}, {"studded", Tyre::Slick}};
    for (const auto& [name, value] : cases) {
        const auto stored =
            Read<SerializableEnum<Tyre>>(Format(R"({{"m_EnumValueAsString": "{0}", "m_EnumValue": 2}})", name));
        EXPECT_EQ(stored.Value(), value);
        EXPECT_EQ(stored.Value(), value);
    }
    EXPECT_THAT(m_log.TakeErrors(),
                testing::ElementsAre(R"(Failed parsing <b>studded</b> to <b>Tyre</b>\nFalling back to <b>Slick</b>)"));

    using AnyEnum = SerializableEnum<EnumValue>;
    EXPECT_EQ(Read<AnyEnum>(ToJson(AnyEnum(Tyre::Wet)).Dump()).Enum(), EnumValue(Tyre::Wet));
    EXPECT_THROW(AnyEnum().Enum(), SerializableType::TypeUnsetException);
}

TEST_F(Data, AContainerGrowsAndShrinksWithItsData) {
    struct Row : InstanceContainer<int, Transform> {
        using InstanceContainer::RefreshItems;
        void OnCreate() override {
            m_contentContainer = GetTransform();
            m_itemTemplate = SceneObject::Create("Item").GetTransform();
        }
        void OnItemInstantiated(Transform&, int a_index) override { filled += ToText(a_index); }
        std::string filled;
    };
    Row& row = Spawn<Row>();
    row.Object().SetName("Row");
    row.RefreshItems(std::vector(3, 0));
    row.RefreshItems(std::vector(2, 0));
    Step();
    EXPECT_EQ(row.filled, "01201");
    ASSERT_EQ(row.Object().Children().size(), 2u);
    EXPECT_EQ(row.Object().Children()[1]->Name(), "Row - Item 1");
}

TEST_F(Data, LoadsAnswerWithTheAssetOrWithNothing) {
    using enum AssetLoader::BUNDLE_LOADER_API;
    WriteAsset("pack/Seven.json", "7");
    WriteAsset("Outside.json", "8");
    Transform& runner = SceneObject::Create("Runner").GetTransform();
    const std::tuple<const char*, const char*, AssetLoader::BUNDLE_LOADER_API, std::string, const char*> cases[] = {
        {"Seven", "pack", BundleFile_API, "7", nullptr},
        {"Seven", "pack", WebRequest_API, "7", nullptr},
        {"../Outside", "pack", BundleFile_API, "null", nullptr},
        {"Seven", "none", BundleFile_API, "", "Failed to load Assetbundle!"},
        {"pack/Seven", "", Addressable_API, "7", nullptr},
        {"pack/Nine", "", Addressable_API, "null", "pack/Nine"}};
    for (const auto& [asset, bundle, loader, expected, error] : cases) {
        std::string answer;
        runner.StartRoutine(AssetLoader::LoadBundle<int>(
            asset, bundle, loader, true,
            [&answer](const Asset<int>& a_number) { answer += a_number ? ToText(*a_number) : "null"; }));
        Step(4);
        EXPECT_EQ(answer, expected) << asset;
        EXPECT_TRUE(!error || m_log.Take(error)) << asset;
    }
}

TEST_F(Data, TheResourceCacheRemembersAMissUntilItIsCleared) {
    EXPECT_FALSE(ResourceManager::LoadResource<int>("Seven", true));
    WriteAsset("resources/Seven.json", "7");
    EXPECT_FALSE(ResourceManager::LoadResource<int>("Seven", true));
    ResourceManager::ClearCache(false);
    Asset<int> loaded;
    SceneObject::Create("Runner").GetTransform().StartRoutine(ResourceManager::LoadResourceDLCAsync<int>(
        "Seven", true, [&loaded](const Asset<int>& a_number) { loaded = a_number; }));
    Step(3);
    EXPECT_THAT(loaded, testing::Pointee(7));
    EXPECT_FALSE(ResourceManager::LoadResource<float>("Seven", true));
}

}  // namespace
