#pragma once

#include "engine/storage/Preferences.h"
#include "framework/FrameworkTest.h"
#include "framework/time/NTimeManager.h"
#include "framework/variables/SaveManager.h"

/// The game's own definitions, with a clock to hand the store's writes over.
class VariablesTest : public FrameworkTest {
protected:
    using SaveManager = Velomark::VeloFramework::SaveManager;
    using VariableBase = Velomark::VeloFramework::VariableBase;
    using SaveController = Velomark::VeloFramework::SaveController;

    static constexpr std::string_view kDays = "3d69df4e-4e87-4b92-b3c0-9a9848945ee3";  // User:Days, an Int
    static constexpr std::string_view kDate = "2b193a9e-4e8b-48db-afc0-2e3c5e04a768";  // User:Date
    static constexpr std::string_view kName = "c3ef3f30-2d12-47bb-824d-eb53d1d46b3a";  // User:Name, no default

    VariablesTest() { engine::Object::Create("clock").Add<Velomark::TimeManager::NTimeManager>(); }

    static engine::Guid Id(std::string_view text) { return *engine::Guid::Parse(text); }
    static VariableBase& Variable(std::string_view index) { return *SaveManager::GetPersistentVariableBase(index); }
    static bool IsDirty() { return *SaveController::dirty; }
    static std::string Stored() { return engine::Prefs().GetString("CollectionN"); }
    /// The stored text of one variable, or "absent".
    static std::string TextOf(std::string_view index) { return Variable(index).Value().value_or("absent"); }
};
