/*
 * Checks a yes/no question that carries a price in an item currency. The fixture writes item data
 * for a currency named Gold, loads the main scene and collects each decision the question reports
 * through its callback. The tests press the popup's buttons and run the engine for a second after
 * each press before they look at the result. Paying is left to whoever asked, so the amount owned
 * must not change here.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "game/screens/common/UIYesNoPopup.h"
#include "items/ItemSystem.h"
#include "support/EngineTest.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

namespace Vault {

using namespace KelvoItemSystem;

// The item data names this type as Vault.Gold, its namespace and its own name, so renaming either
// one means changing that text too.
struct Gold : ConsumableItem, IDirectlyInteractableConsumable {};
REGISTER_ITEM_CLASS(Gold, ConsumableItem);

namespace {

/// The main scene, with a currency whose new players start with 30.
class PricedConfirmation : public EngineTest {
protected:
    PricedConfirmation() {
        WriteAsset("resources/ItemDataBlob.json", R"({"ItemSystemConfigData": {"m_data": {"m_staticItemData": {
            "m_staticConsumableItemDatas": [{"m_typeName": "Vault.Gold", "m_displayName": "Gold",
                "m_startingUserQuantity": 30, "m_uiSpriteIconData": {"m_uiSprite": "pictures/Icon"}}]}}}})");
        Scenes::Current().Load("MainScene");
        RunFor(1);
    }

    /// Asks with a price of a_cost gold, and 5 with the discount.
    void Ask(int a_cost) {
        UIYesNoPopup::YesNoPopupPayloadData question{"Buy the paint?", "It is red.", "Buy", "Not now"};
        question.m_costToConfirm = ItemCostData::GetConsumableCostData("Vault.Gold", a_cost, true, 5);
        // The callback writes into the fixture, so m_decisions holds the answers in the order they
        // were given and stays empty while a question is open.
        Screens().OpenPopup(PopupNames::YesNoConfirmation, question, [this](const BoxedArray& a_closeData) {
            m_decisions.push_back(UIYesNoPopup::IsYes(a_closeData));
        });
        RunFor(1);
    }

    static KelvoScreenManager& Screens() { return *KelvoScreenManager::Instance(); }
    static UIYesNoPopup& Popup() {
        return dynamic_cast<UIYesNoPopup&>(*Screens().GetPopupInstance(PopupNames::YesNoConfirmation));
    }
    static SceneObject& Part(std::string_view a_path) { return *Popup().Object().FindChild(a_path); }
    static std::string TextOf(std::string_view a_path) { return Part(a_path).GetComponent<KelvoTextPro>()->GetText(); }
    // Inside the fixture this name hides the item type, which is why the type is written as
    // Vault::Gold here and in the tests.
    static int Gold() { return ItemSystem::Instance().GetAmountConsumableOwned(ItemClass::Of<Vault::Gold>()); }

    std::vector<bool> m_decisions;
};

TEST_F(PricedConfirmation, ShowsThePriceAndTakesYesOnlyWhenItCanBePaid) {
    // A new player owns 30, which covers the discounted 5 but not the full 40. Refusing yes below
    // therefore shows that the full price is the one compared.
    Ask(40);
    ASSERT_TRUE(Screens().IsPopupOpen(PopupNames::YesNoConfirmation));
    EXPECT_EQ(TextOf("Panel/Yes/Price"), "40") << "the full price, not the discounted one";
    EXPECT_EQ(TextOf("Panel/Yes/PricedLabel"), "Buy");
    EXPECT_FALSE(Part("Panel/Yes/Label").IsActiveSelf());
    EXPECT_TRUE(Part("Panel/Yes/Currency").GetComponent<Image>()->GetSprite());

    // Yes without enough gold opens a notice, leaves the question open and reports no decision.
    Popup().OnOkButtonPressed();
    RunFor(1);
    EXPECT_TRUE(Screens().IsPopupOpen(PopupNames::GenericInfo));
    EXPECT_TRUE(Screens().IsPopupOpen(PopupNames::YesNoConfirmation));
    EXPECT_TRUE(m_decisions.empty());
    Screens().ClosePopup(PopupNames::GenericInfo);
    RunFor(1);

    // 30 + 10 = 40, exactly the price, so owning just enough must be accepted.
    ItemSystem::Instance().IncreaseAmountOfItem(ItemClass::Of<Vault::Gold>(), 10);
    Popup().OnOkButtonPressed();
    RunFor(1);
    EXPECT_FALSE(Screens().IsPopupOpen(PopupNames::YesNoConfirmation));
    EXPECT_EQ(m_decisions, std::vector{true});
    EXPECT_EQ(Gold(), 40) << "the caller pays, not the question";
}

TEST_F(PricedConfirmation, AQuestionWithoutAPriceForgetsTheLastOne) {
    Ask(1000);
    Popup().OnCancelButtonPressed();
    RunFor(1);
    // The same popup is opened again with neither price nor callback. Yes must now work with 30
    // gold although the last price was 1000, and the earlier callback must not run a second time.
    Screens().OpenPopup(PopupNames::YesNoConfirmation, UIYesNoPopup::YesNoPopupPayloadData{"Quit?", "Sure?"});
    RunFor(1);
    EXPECT_TRUE(Part("Panel/Yes/Label").IsActiveSelf());
    EXPECT_FALSE(Part("Panel/Yes/Price").IsActiveSelf());
    Popup().OnOkButtonPressed();
    RunFor(1);
    EXPECT_EQ(m_decisions, std::vector{false});
    EXPECT_FALSE(Screens().IsPopupOpen(PopupNames::YesNoConfirmation));
}

}  // namespace
}  // namespace Vault
