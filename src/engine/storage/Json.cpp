#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/storage/JsonOrigin.h"

namespace engine {
namespace {

/// Objects of fewer members are searched from the start, which is quicker than hashing their names.
constexpr size_t kIndexedFrom = 16;

}  // namespace

/// An open-addressed table of the places of an object's members, by the hash of their names. A slot holds a place
/// plus one, or 0 when empty; at most half of the slots are filled. Of members that share a name, the first is indexed.
class Json::Index {
public:
    explicit Index(const std::vector<Member>& members) {
        slots_.assign(std::bit_ceil(std::max<size_t>(2 * members.size(), 2 * kIndexedFrom)), 0);
        for (size_t place = 0; place < members.size(); ++place) Insert(members, place);
    }

    size_t Find(const std::vector<Member>& members, std::string_view name) const {
        for (size_t slot = First(name);; slot = Next(slot)) {
            if (slots_[slot] == 0) return std::string_view::npos;
            if (members[slots_[slot] - 1].first == name) return slots_[slot] - 1;
        }
    }

    /// After a member with a new name was added at the end; false when the table is too full to take it.
    bool Added(const std::vector<Member>& members) {
        if (2 * members.size() > slots_.size()) return false;
        Insert(members, members.size() - 1);
        return true;
    }

private:
    size_t First(std::string_view name) const { return std::hash<std::string_view>()(name) & (slots_.size() - 1); }
    size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    void Insert(const std::vector<Member>& members, size_t place) {
        size_t slot = First(members[place].first);
        for (; slots_[slot] != 0; slot = Next(slot))
            if (members[slots_[slot] - 1].first == members[place].first) return;
        slots_[slot] = static_cast<uint32_t>(place + 1);
    }

    std::vector<uint32_t> slots_;
};

Json::Json() = default;
Json::Json(const Json& other)
    : value_(other.value_),
      origin_(other.origin_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    origin_ = std::move(other.origin_);
    index_ = std::move(other.index_);
    return *this;
}

size_t Json::PlaceOf(std::string_view name) const {
    const auto& members = Members();
    if (index_) return index_->Find(members, name);
    const auto member =
        std::find_if(members.begin(), members.end(), [&](const Member& each) { return each.first == name; });
    return member == members.end() ? std::string_view::npos : size_t(member - members.begin());
}

void Json::Reindex() {
    const auto* members = std::get_if<std::vector<Member>>(&value_);
    if (members && members->size() >= kIndexedFrom)
        index_ = std::make_unique<Index>(*members);
    else
        index_.reset();
}

Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(double number) : value_(number) {}
Json::Json(int64_t number) : value_(number) {}

// Widening by way of the text stores 0.1f as 0.1, not as 0.10000000149011612.
Json::Json(float number) : value_(ParseDouble(ShortestText(number)).value_or(number)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value_.emplace<std::vector<Member>>(members);
    object.Reindex();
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
    const size_t place = PlaceOf(name);
    if (place == std::string_view::npos) Fail(fmt::format("the member \"{}\" is missing", name));
    return Members()[place].second;
}

const Json& Json::operator[](size_t index) const {
    if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
    return Items()[index];
}

const Json* Json::Find(std::string_view name) const {
    const size_t place = PlaceOf(name);
    return place == std::string_view::npos || Members()[place].second.IsNull() ? nullptr : &Members()[place].second;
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
    if (const size_t place = PlaceOf(name); place != std::string_view::npos) return members[place].second;
    members.emplace_back(name, Json());
    if (!index_ || !index_->Added(members)) Reindex();
    return members.back().second;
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
    if (!members || std::erase_if(*members, [&](const Member& member) { return member.first == name; }) == 0)
        return false;
    Reindex();
    return true;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

}  // namespace engine
