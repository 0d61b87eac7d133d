// The guided tutorial ("TutSystemConfig") and the step-tutorial templates ("TutorialConfig").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

// Each row feeds both the enum below and its QV_ENUM_NAMES line at the end of the file, so a new
// value is added here alone and the two cannot drift apart.
#define QV_TUTORIAL_NAMES(X) X(OnboardingUser, 0)
#define QV_TUTORIAL_STEP_FINISHED_TYPES(X) \
    X(OnPurchasedEntity, 0)                \
    X(OnReceptionModuleFinished, 1)        \
    X(OnTakeMoneyFromEntity, 2) X(OnCustomerUsedLockerFinished, 3) X(OnCleanedEntity, 4) X(OnUpgradedEntity, 5)

namespace Game::Config {

struct TuTData {
    // Left out of Fields, because the table key already holds it and a second copy in the data
    // could disagree.
    std::string Key;  // its table key, set at load
    std::string Content;

    template <class V>
    void Fields(V&& v) {
        v("Content", Content);
    }
};

// Keys are a two-digit step number, an underscore and a name ("01_ClickLaptop"), in step order.
using TuTDataDict = KeyedTable<std::string, TuTData>;

class TutSystemConfig {
public:
    // Sets every step's Key to its table key.
    static std::shared_ptr<TutSystemConfig> Load();

    // Returns a reference into this object, so the caller must keep the config alive while using
    // it.
    const TuTDataDict& GetTuTDataDict() const { return tuTDataDict; }
    const TuTDataDict& GetTutExtraDataDict() const { return tutExtraDataDict; }
    // The last base step's key; empty when there are none.
    std::string GetLastKey() const;
    void AfterLoad();

    TuTDataDict tuTDataDict;            // base steps
    // Kept apart from the base steps, so an extra step never counts as the last one in GetLastKey.
    TuTDataDict tutExtraDataDict;       // extra steps
    std::string CodeNameProductTarget;  // the product's display Name that the ordering step asks for
    Config::FurnitureType FurnitureTypeTarget = Config::FurnitureType::None;
    std::string TutDesSetPriceTable;
    bool IsOutLineObjectTut = false;

    template <class V>
    void Fields(V&& v) {
        // The quoted names differ from the members in case. They are what the visitor receives, so
        // renaming a member must leave them as they are.
        v("TuTDataDict", tuTDataDict);
        v("TutExtraDataDict", tutExtraDataDict);
        v("CodeNameProductTarget", CodeNameProductTarget);
        v("FurnitureTypeTarget", FurnitureTypeTarget);
        v("TutDesSetPriceTable", TutDesSetPriceTable);
        v("IsOutLineObjectTut", IsOutLineObjectTut);
    }
};

enum class TutorialName { QV_TUTORIAL_NAMES(QV_ENUM_VALUE) };
enum class TutorialStepFinishedType { QV_TUTORIAL_STEP_FINISHED_TYPES(QV_ENUM_VALUE) };

// FinishedTriggerType tells which event ends the step. OnReceptionModuleFinished and
// OnCustomerUsedLockerFinished have no ID field of their own here.
struct TutorialStepFinished {
    TutorialStepFinishedType FinishedTriggerType = TutorialStepFinishedType::OnPurchasedEntity;
    std::string PurchasedEntityID;
    std::string TakeMoneyEntityID;
    std::string CleanEntityID;
    std::string UpgradedEntityID;

    template <class V>
    void Fields(V&& v) {
        v("FinishedTriggerType", FinishedTriggerType);
        v("PurchasedEntityID", PurchasedEntityID);
        v("TakeMoneyEntityID", TakeMoneyEntityID);
        v("CleanEntityID", CleanEntityID);
        v("UpgradedEntityID", UpgradedEntityID);
    }
};

struct TutorialStep {
    std::string Message;
    float GameSpeed = 1;
    TutorialStepFinished TriggerFinished;
    bool LockedCashItem = false;

    template <class V>
    void Fields(V&& v) {
        v("Message", Message);
        v("GameSpeed", GameSpeed);
        // A nested struct with its own Fields, so a visitor must handle structs as well as text,
        // numbers and flags.
        v("TriggerFinished", TriggerFinished);
        v("LockedCashItem", LockedCashItem);
    }
};

struct TutorialData {
    // The default is also the sole value of the enum, so an entry whose name is never set still
    // reads as OnboardingUser.
    TutorialName Name = TutorialName::OnboardingUser;
    std::vector<TutorialStep> Steps;

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Steps", Steps);
    }
};

class TutorialConfig {
public:
    static std::shared_ptr<TutorialConfig> Load();

    // A plain list, not a keyed table: nothing in this type stops two entries from having the same
    // Name.
    std::vector<TutorialData> Tutorials;

    template <class V>
    void Fields(V&& v) {
        v("Tutorials", Tutorials);
    }
};

}  // namespace Game::Config

// Stands outside the namespace, hence the full type names, and must take the same list as its
// enum.
QV_ENUM_NAMES(Game::Config::TutorialName, QV_TUTORIAL_NAMES)
QV_ENUM_NAMES(Game::Config::TutorialStepFinishedType, QV_TUTORIAL_STEP_FINISHED_TYPES)
