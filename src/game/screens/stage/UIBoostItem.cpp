/*
 * Shows one boost with its name, amount and picture, either as an offer or as a counter. Whether
 * m_boostData is set decides which: the Init that takes BoostData stores it and then calls the
 * other, which reads it. A click on an offer adds the boost to the event's save data and starts
 * the race.
 */
#include "game/screens/stage/UIBoostItem.h"

#include "engine/core/Format.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/UIData.h"
#include "game/screens/stage/UIStageIntroPopup.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIBoostItem);

void UIBoostItem::Describe(Fields<UIBoostItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_boostTypeText).FIELD(m_boostAmountText).FIELD(m_standardBoostImage);
    a_fields.FIELD(m_rewindBoostImage).FIELD(m_speedBoostImage).FIELD(m_wipersBoostImage).FIELD(m_burstImage);
    a_fields.METHOD(OnClick);
}

void UIBoostItem::Init(const BoostData& a_boostData) {
    // Must be stored before the call below, which would otherwise treat the offer as a counter.
    m_boostData = a_boostData;
    Init(a_boostData.GetBoostType(), a_boostData.BoostAmount());
}

void UIBoostItem::Init(BoostType a_type, int a_amount) {
    const UIData& data = Game::Current().GetUIData();
    if (m_boostTypeText) m_boostTypeText->SetText(data.GetBoostName(a_type));
    m_boostAmountText->SetText(UIData::GetBoostAmountString(a_type, a_amount));
    if (!m_boostData) {
        // Only a counter is coloured by its amount.
        m_boostAmountText->SetColor(data.GetBoostAmountColour(a_type, a_amount));
    } else if (a_type == BoostType::Rewind) {
        const RaceEventData* event = Game::Current().GetRaceEventManager().GetRaceEventData();
        // A rewind offer names the event's starting number of pips in place of its amount, or 0
        // when there is no event.
        m_boostAmountText->SetText(Format("Refill ({0})", event ? event->StartingNumRewindPips() : 0));
    }

    KelvoImage& picture = GetCorrectSizeImage(a_type);
    for (const auto& image : {m_standardBoostImage, m_rewindBoostImage, m_speedBoostImage, m_wipersBoostImage}) {
        // Comparing addresses leaves just the chosen picture enabled, so an item that is set up
        // again for another type does not show two.
        image->SetEnabled(image.Get() == &picture);
    }
    picture.SetSprite(data.GetBoostSprite(a_type));
    if (m_burstImage) m_burstImage->SetSprite(data.GetRandomBurstSprite());
}

void UIBoostItem::OnClick() {
    RaceEventSaveData* saveData = RaceEventManager::GetRaceEventSaveData();
    // Counters hold no boost data, so a click on one does nothing.
    if (!m_boostData || !saveData) return;
    // The boost goes into the save data before the race is reset and played.
    saveData->AddEventBoost(*m_boostData);
    UIStageIntroPopup::CloseAndRace();
}

KelvoImage& UIBoostItem::GetCorrectSizeImage(BoostType a_type) const {
    switch (a_type) {
        case BoostType::Speed: return *m_speedBoostImage;
        case BoostType::Rewind: return *m_rewindBoostImage;
        case BoostType::Wipers: return *m_wipersBoostImage;
        default: return *m_standardBoostImage;
    }
}
