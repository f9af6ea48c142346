#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qa/cheats/CheatValue.h"

namespace VeloFramework::Cheats {

/// Names a cheat class for as long as builds go on: its GUID is fixed when it is written.
class CheatClassAttribute {
public:
    CheatClassAttribute(std::string guid, std::string description)
        : guid_(std::move(guid)), description_(std::move(description)) {}

    const std::string& GUID() const { return guid_; }
    const std::string& Description() const { return description_; }

private:
    std::string guid_, description_;
};

/// Names a cheat method the same way. An internal one is for the studio's testers only.
class CheatMethodAttribute {
public:
    CheatMethodAttribute(std::string guid, std::string description, bool isInternal)
        : guid_(std::move(guid)), description_(std::move(description)), isInternal_(isInternal) {}

    const std::string& GUID() const { return guid_; }
    const std::string& Description() const { return description_; }
    bool IsInternal() const { return isInternal_; }

private:
    std::string guid_, description_;
    bool isInternal_;
};

struct CheatParameter {
    std::string fullType, shortType, name;
};

/// One registered operation: its descriptor, its name, its parameters and the call, which takes one value for each.
struct CheatMethod {
    CheatMethodAttribute attribute;
    std::string name;
    std::vector<CheatParameter> parameters;
    std::function<void(const std::vector<CheatValue>&)> call;
};

/// One entry of the registration table: a cheat class with its methods in the order in which they are declared.
struct CheatClass {
    CheatClassAttribute attribute;
    std::string name;
    std::vector<CheatMethod> methods;
};

namespace detail {

template <class T>
T ValueOr(const CheatValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

template <class... P, size_t... I>
void CallWith(void (*function)(P...), const std::vector<CheatValue>& values, std::index_sequence<I...>) {
    function(ValueOr<std::decay_t<P>>(values[I])...);
}

}  // namespace detail

/// Registers a static operation: `Method({guid, description, true}, "RunCheat", &RunCheat, {"cheat", "parameter"})`.
/// An argument that is empty or of another type reaches the operation as its type's zero value.
template <class... P>
CheatMethod Method(CheatMethodAttribute attribute, std::string name, void (*function)(P...),
                   [[maybe_unused]] std::array<const char*, sizeof...(P)> parameterNames = {}) {
    std::vector<CheatParameter> parameters;
    [[maybe_unused]] size_t i = 0;
    ((parameters.push_back({std::string(CheatType<std::decay_t<P>>::kFullName),
                            std::string(CheatType<std::decay_t<P>>::kShortName), parameterNames[i++]})),
     ...);
    return {std::move(attribute), std::move(name), std::move(parameters),
            [function](const std::vector<CheatValue>& values) {
                detail::CallWith(function, values, std::index_sequence_for<P...>{});
            }};
}

/// Lookups in the registration table. GUIDs match whatever their letter case; the first match wins.
struct CheatSystemUtility {
    /// Every cheat class, in the order of the table.
    static const std::vector<CheatClass>& GetAllCheatClasses();
    static const CheatClassAttribute* GetAttributteFromClass(const CheatClass& type) { return &type.attribute; }
    static const CheatMethodAttribute* GetAttributteFromMethod(const CheatMethod& method) { return &method.attribute; }
    static const CheatClass* GetClassByGuid(std::string_view guid);
    static const std::vector<CheatMethod>& GetAllCheatMethods(const CheatClass& type) { return type.methods; }
    static const CheatMethod* GetMethodInfoByGuid(const CheatClass& type, std::string_view guid);
};

/// The table itself, in the order in which the classes are declared.
std::vector<CheatClass> RegisteredCheatClasses();

}  // namespace VeloFramework::Cheats
