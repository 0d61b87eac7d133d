// Save texts exactly as the game writes them, for the format and round-trip tests.
#pragma once

namespace SaveTexts {

// A new record: every key in file order, with its initial value.
inline constexpr const char* kNewRecord = R"save({
  "Cash": 0.0,
  "Level": 0,
  "Experience": 0,
  "Enegy": 0,
  "Ticket": 0,
  "LimitAdCash": 0,
  "LimitAdEnegy": 0,
  "DateWatchAd": null,
  "TotalClient": 0,
  "StyleSan": "",
  "StyleTuong": "",
  "StyleTran": "",
  "CheckoutMachineModel": null,
  "DailyModel": null,
  "NotificationModel": null,
  "ProductPrices": null,
  "ShelfModels": null,
  "ProductBoxModels": null,
  "DecorationItemModels": null,
  "marketPriceModels": null,
  "ItemBuyInStoresPackage": null,
  "DateDeliverTarget": null,
  "CountDeliverCurrent": 0,
  "InstantDelivery": 8,
  "InstantDeliveryShow": 0,
  "LicenseKeysActive": null,
  "LicenseNewActive": null,
  "ProductNewActive": null,
  "GrowthKeysActive": null,
  "GrowthNewActive": null,
  "DecorationsTextureActive": null,
  "DecorationsItemCount": null,
  "DecorationsActived": null,
  "DecorationItemKeysActive": null,
  "DecorationsNewActive": null,
  "HiringKeysActive": null,
  "TuTFinishs": null,
  "TutExtra": null,
  "TutDecorKeyCode": null,
  "QuestFinishClaim": null,
  "LstKeyQuestTracking": null,
  "QuestDailyFinishClaim": null,
  "LstKeyQuestTrackingDaily": null,
  "KeyTypeProductCaches": null,
  "IsSignOpen": false,
  "IsFirstGacha": false,
  "IsFirstShowLevelUp": false,
  "VersionPreviousGame": 0,
  "VersionPreviousGameStr": "",
  "UnLockEmployee": false,
  "UnLockEmployeeCashier": false,
  "UnLockEmployeeRestocker": false,
  "UnLockMechineCheckOut": false,
  "GachaCount": 0,
  "FreeGachaCount": 0,
  "NextTimeGacha": null
}
)save";

// A store in play: every record kind, the number forms, escapes and empty lists.
inline constexpr const char* kStoreInPlay = R"save({
  "Cash": 1234.5,
  "Level": 7,
  "Experience": 40,
  "Enegy": 0,
  "Ticket": 3,
  "LimitAdCash": 2,
  "LimitAdEnegy": 1,
  "DateWatchAd": "03/05/2024 14:07:09",
  "TotalClient": 12,
  "StyleSan": "Floor_DD1",
  "StyleTuong": "Wall_DD2",
  "StyleTran": "Ceiling_DD3",
  "CheckoutMachineModel": {
    "RemainCheckoutCount": 4,
    "IsChanged": false
  },
  "DailyModel": {
    "IgnoreTax": false,
    "SkipAutoNextDay": true,
    "CustomersCheckoutFinishedCount": 5,
    "ProductCheckoutModel": [
      {
        "CurrentPriceModel": {
          "Price": 2.75
        },
        "ProductType": 1
      }
    ],
    "ItemProductBuyInStores": [],
    "IsReported": false,
    "TaxReported": 0.0
  },
  "NotificationModel": {
    "IsNewProduct": true,
    "IsNewFurniture": false,
    "IsNewLicenses": false,
    "IsNewGrowth": false,
    "IsNewDecoration": false,
    "IsNewHiring": false,
    "IsBankCashReward": true,
    "IsBankEnergyReward": true,
    "IsBankTab": true,
    "IsGachabox": false
  },
  "ProductPrices": [
    {
      "ProductType": 1,
      "Price": 0.1,
      "IsChanged": true
    }
  ],
  "ShelfModels": [
    {
      "FurnitureType": 3,
      "Position": "(1.50, 0.00, -3.25)",
      "Rotation": "(0.00000, 0.70711, 0.00000, 0.70711)",
      "ShelfRacksModel": [
        {
          "ProductType": 1,
          "ProductCount": 6
        },
        {
          "ProductType": 0,
          "ProductCount": 0
        }
      ]
    }
  ],
  "ProductBoxModels": [
    {
      "ProductType": 0,
      "FurnitureType": 4,
      "DecorationItemType": 0,
      "IsOpen": false,
      "ProductMax": 1,
      "ProductRemain": 1,
      "Position": "(2.00, 0.50, 1.00)",
      "Rotation": "(0.00000, 0.00000, 0.00000, 1.00000)",
      "Type": 1,
      "IsChanged": false
    }
  ],
  "DecorationItemModels": [],
  "marketPriceModels": [
    {
      "ProductType": 1,
      "Price": 100.0,
      "OldPrice": 1e+30
    }
  ],
  "ItemBuyInStoresPackage": [
    {
      "TypeItemBuy": 1,
      "NameProduct": "Fridge \"XL\"\n",
      "AmountItem": 2,
      "Price": {
        "Cent": 50,
        "Dollar": 3
      },
      "KeyCodeItem": "Fridge"
    }
  ],
  "DateDeliverTarget": "",
  "CountDeliverCurrent": 1,
  "InstantDelivery": 8,
  "InstantDeliveryShow": 3,
  "LicenseKeysActive": [
    "License_0",
    "License_3"
  ],
  "LicenseNewActive": null,
  "ProductNewActive": [
    "Café"
  ],
  "GrowthKeysActive": [
    1
  ],
  "GrowthNewActive": null,
  "DecorationsTextureActive": [
    "Floor_DD1"
  ],
  "DecorationsItemCount": [
    {
      "Key": "Wall_Sign",
      "CountCurrent": 1,
      "CountOwned": 2
    }
  ],
  "DecorationsActived": [
    "Floor_DD1"
  ],
  "DecorationItemKeysActive": [],
  "DecorationsNewActive": null,
  "HiringKeysActive": [
    "Cashier"
  ],
  "TuTFinishs": [
    "01_ClickLaptop",
    "02_AddToCard",
    "03_ClickBuy"
  ],
  "TutExtra": null,
  "TutDecorKeyCode": null,
  "QuestFinishClaim": [],
  "LstKeyQuestTracking": {
    "LevelStore": 7.0,
    "Unique_EarnMoney": 0.1
  },
  "QuestDailyFinishClaim": [],
  "LstKeyQuestTrackingDaily": {},
  "KeyTypeProductCaches": [
    "Apple"
  ],
  "IsSignOpen": true,
  "IsFirstGacha": true,
  "IsFirstShowLevelUp": false,
  "VersionPreviousGame": 10,
  "VersionPreviousGameStr": "0.1.0",
  "UnLockEmployee": false,
  "UnLockEmployeeCashier": true,
  "UnLockEmployeeRestocker": false,
  "UnLockMechineCheckOut": false,
  "GachaCount": 1,
  "FreeGachaCount": 2,
  "NextTimeGacha": "03/05/2024 14:07:09"
}
)save";

}  // namespace SaveTexts
