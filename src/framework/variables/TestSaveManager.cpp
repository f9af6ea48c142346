/*
 * Exercises persistent variables at scene start by logging two of them, overwriting them and
 * logging them again; afterwards a typed 0 writes to the variable in `test`.
 */
#include "framework/variables/TestSaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Input.h"

namespace {

void LogValues() {
    engine::log::Info(TestSaveManager::Date.Value().ToString());
    engine::log::Info(TestSaveManager::Name.Value());
}

}  // namespace

void TestSaveManager::Start() {
    Velomark::VeloFramework::SaveManager::GetPersistentVariable<int>("User", "Days", 0);
    // Added before Name is written below, so that this write can already raise it.
    if (auto* name = Name.Body()) name->ChangeVariableEvent.Add(this, [] { engine::log::Info("Remaking File"); });
    LogValues();
    Date.SetValue(engine::Now());
    Name.SetValue("John");
    LogValues();
}

void TestSaveManager::Update() {
    if (engine::Contains(engine::Input().TypedText(), "0")) test->SetValue(0);
}
