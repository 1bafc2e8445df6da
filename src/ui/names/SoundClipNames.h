#pragma once

#include "engine/core/data/Enum.h"

/// The sounds that screens and controls can ask for.
NAMED_ENUM(SoundClipNames, ApplyAugment, Back, BoostReady, BuyCash, BuyGold, BuyKeys, CarDelivery,
           CarDeliveryStarLongFinalStar, CarDeliveryStarShort, CloseFinish, Confirm, ConvertToFusionPoints, CrateAppear,
           DefaultButtonPress, FitUpgrade, FTUEPhoneLoop, FuseComplete, FuseConfirm, LevelUpSting, LockCar, None, Pause,
           PopupClosing, PopupOpening, PreFinish, Purchase, PurchaseCar, PurchaseCustomisations, PurchaseFuel,
           PvGStartSequence, PvGTierDown, PvGTierUp, PvGTrophyTickingLoop, RaceGo, RaceObjectiveShow,
           RaceResultsBonusRewardShown, RaceResultsBonusSpinners, RaceResultsPanel, RaceResultsPanelSwoosh,
           RaceResultsScoreCounters, QuorelBonusGained, RewardCarTierA, RewardCarTierB, RewardCarTierC, RewardCarTierD,
           RewardCarTierS, RewardItem, ScreenOpening, SearchingForOpponent, SellCarOrAugment, StartRace,
           StartUpgradeTimer, SwapOrAddCarToGarage, ThreeTwoOne, Unpause, WorldMapContentUnlock);

/// The two one-shot codes carry a SoundClipNames.
NAMED_ENUM(KelvoAudioEventCode, None = -1, PlayOneShotSound, StopOneShotSound, PlayButtonPressedSound);
