#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/storage/JsonOrigin.h"

namespace engine {
namespace {

template <class Members>
auto FindMember(Members& members, std::string_view name) {
    return std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == name; });
}

}  // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    origin_ = std::move(other.origin_);
    return *this;
}

Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(double number) : value_(number) {}
Json::Json(int64_t number) : value_(number) {}

// Widening by way of the text stores 0.1f as 0.1, not as 0.10000000149011612.
Json::Json(float number) : value_(ParseDouble(ShortestText(number)).value_or(number)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value_.emplace<std::vector<Member>>(members);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.value_.emplace<std::vector<Json>>(items);
    return array;
}

bool Json::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return std::get<bool>(value_);
}

int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<int64_t>(value_);
    const double* number = std::get_if<double>(&value_);
    if (!number || *number != std::trunc(*number)) Fail("expected a whole number");
    if (std::abs(*number) >= 0x1p63) Fail("the number is out of range");
    return static_cast<int64_t>(*number);
}

double Json::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value_)) : std::get<double>(value_);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    const auto narrowed = static_cast<float>(number);
    if (std::isinf(narrowed) && !std::isinf(number)) Fail("the number is out of range");
    return narrowed;
}

const std::string& Json::AsString() const {
    if (!IsString()) Fail("expected a text");
    return std::get<std::string>(value_);
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray()) Fail("expected a list");
    return std::get<std::vector<Json>>(value_);
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    return std::get<std::vector<Member>>(value_);
}

const Json& Json::operator[](std::string_view name) const {
    const auto member = FindMember(Members(), name);
    if (member == Members().end()) Fail(fmt::format("the member \"{}\" is missing", name));
    return member->second;
}

const Json& Json::operator[](size_t index) const {
    if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
    return Items()[index];
}

const Json* Json::Find(std::string_view name) const {
    const auto member = FindMember(Members(), name);
    return member == Members().end() || member->second.IsNull() ? nullptr : &member->second;
}

const std::vector<Json>& Json::Items(std::string_view name) const {
    static const std::vector<Json> kNone;
    const Json* member = Find(name);
    return member ? member->Items() : kNone;
}

void Json::Fail(std::string_view problem) const {
    std::string path;
    const Origin* origin = origin_.get();
    for (; origin && origin->parent; origin = origin->parent.get()) path.insert(0, origin->step);
    if (path.starts_with('.')) path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", origin ? origin->step : "JSON", path, path.empty() ? "" : ": ", problem));
}

Json& Json::Edit(std::string_view name) {
    if (IsNull()) *this = Object();
    if (!IsObject()) Fail("expected an object");
    auto& members = std::get<std::vector<Member>>(value_);
    const auto member = FindMember(members, name);
    return member != members.end() ? member->second : members.emplace_back(name, Json()).second;
}

Json& Json::Set(std::string_view name, Json value) {
    Edit(name) = std::move(value);
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) *this = Array();
    if (!IsArray()) Fail("expected a list");
    std::get<std::vector<Json>>(value_).push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view name) {
    auto* members = std::get_if<std::vector<Member>>(&value_);
    return members && std::erase_if(*members, [&](const Member& member) { return member.first == name; }) > 0;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

}  // namespace engine
