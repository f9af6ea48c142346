#pragma once

#include "engine/scene/Component.h"
#include "framework/variables/PersistentVariable.h"

/// Demonstrates typed variables: reads, writes and a change event, all told to the log.
class TestSaveManager : public engine::Component {
public:
    template <class T>
    using Variable = Velomark::VeloFramework::PersistentVariable<T>;

    // Samples of records that an object variable can hold.
    struct testBase1 {
        std::string text;
    };
    struct testBase2 : testBase1 {};
    struct testBase3 : testBase2 {};
    struct testBase4 : testBase3 {};

    static inline const Variable<std::string> Name{"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User", "Name"};
    static inline const Variable<engine::DateTime> Date{"2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "User", "Date"};
    static inline const Variable<int> Days{"3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days"};

    /// Set to 0 by the key 0.
    engine::Ref<Velomark::VeloFramework::VariableBase> test;

private:
    void Start() override;
    void Update() override;
};
