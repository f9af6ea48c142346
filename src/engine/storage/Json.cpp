/*
 * Implements the in-memory side of a JSON value: building, checked reading, editing and comparing
 * a tree held in one variant. An object is a vector of members; from kIndexedFrom members on, an
 * Index of sorted places stands beside it, and whatever changes the members must keep the two in
 * step. Lookups by name go through PlaceOf, which uses the index when there is one and scans
 * otherwise. Reads of the wrong kind end in Fail, which follows the chain of origins to build the
 * error's path.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/core/NumberText.h"
#include "engine/storage/JsonOrigin.h"

namespace engine {
namespace {

/// Objects of fewer members are searched from the start, which is quicker than looking their names up.
constexpr size_t kIndexedFrom = 16;

bool SameName(const Json::Member& a, const Json::Member& b) { return a.first == b.first; }

}  // namespace

/// The places of an object's members sorted by their names, and found by halving: no choice of names can make that
/// slow, as it could a table of hashes. Of members that share a name, the first is indexed.
class Json::Index {
public:
    /// `sorted` holds each name once.
    explicit Index(std::vector<uint32_t> sorted) : sorted_(std::move(sorted)) {}

    // Sorting puts equal names side by side, lowest place first, and unique keeps the front of
    // each run: names b, a, b sort to places 1, 0, 2 and leave 1, 0.
    explicit Index(const std::vector<Member>& members) : sorted_(SortedPlaces(members)) {
        sorted_.erase(std::unique(sorted_.begin(), sorted_.end(),
                                  [&](uint32_t a, uint32_t b) { return SameName(members[a], members[b]); }),
                      sorted_.end());
    }

    /// Every place, by name and, among members of one name, in their order.
    static std::vector<uint32_t> SortedPlaces(const std::vector<Member>& members) {
        std::vector<uint32_t> places(members.size());
        std::iota(places.begin(), places.end(), uint32_t(0));
        // The sort must be stable: Settle takes the front of a run as the first place of a name
        // and the back as its last.
        std::stable_sort(places.begin(), places.end(),
                         [&](uint32_t a, uint32_t b) { return members[a].first < members[b].first; });
        return places;
    }

    size_t Find(const std::vector<Member>& members, std::string_view name) const {
        const auto at = LowerBound(members, name);
        return at != sorted_.end() && members[*at].first == name ? *at : std::string_view::npos;
    }

    /// After a member with a new name was added at the end.
    void Added(const std::vector<Member>& members) {
        // The new member must already be last in the vector, and its place not yet in the index.
        // Appending shifts no other place, so one insertion is enough.
        const auto place = static_cast<uint32_t>(members.size() - 1);
        sorted_.insert(LowerBound(members, members[place].first), place);
    }

    /// After the members at `removed` (in order) were taken out, all of one name.
    void Removed(const std::vector<uint32_t>& removed) {
        std::erase(sorted_, removed.front());
        // Each place left drops by the number of removed places before it: with 2 and 5 removed, 7
        // becomes 5, 3 becomes 2 and 1 stays. The order by name is unchanged, so nothing is sorted
        // again.
        for (uint32_t& place : sorted_)
            place -= static_cast<uint32_t>(std::lower_bound(removed.begin(), removed.end(), place) - removed.begin());
    }

private:
    std::vector<uint32_t>::const_iterator LowerBound(const std::vector<Member>& members, std::string_view name) const {
        return std::lower_bound(sorted_.begin(), sorted_.end(), name, [&](uint32_t place, std::string_view wanted) {
            return std::string_view(members[place].first) < wanted;
        });
    }

    std::vector<uint32_t> sorted_;
};

// The constructors and the destructor are defined here because destroying the unique_ptr needs
// Index to be complete, and the header only declares it.
Json::Json() = default;
// The index holds places, not pointers, so a plain copy of it fits the copied members.
Json::Json(const Json& other)
    : value_(other.value_),
      origin_(other.origin_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own before anything here is overwritten, so a value may be assigned
// one of its own members or items.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    origin_ = std::move(other.origin_);
    index_ = std::move(other.index_);
    return *this;
}

// Throws for anything but an object, null included. Both ways of searching yield the first of
// several members that share a name.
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

// A name given again keeps its first place and takes its last value.
void Json::Settle() {
    auto& members = std::get<std::vector<Member>>(value_);
    if (members.size() < kIndexedFrom) {
        // For a=1, b=2, a=3: at later = 2 the scan finds place 0, which takes the 3. The repeat is
        // erased and `later` stays, as the next member has moved into its place. The result is
        // a=3, b=2.
        for (size_t later = 1; later < members.size();) {
            const auto first = std::find_if(members.begin(), members.begin() + ptrdiff_t(later),
                                            [&](const Member& each) { return SameName(each, members[later]); });
            if (first == members.begin() + ptrdiff_t(later)) {
                ++later;
                continue;
            }
            first->second = std::move(members[later].second);
            members.erase(members.begin() + ptrdiff_t(later));
        }
        index_.reset();
        return;
    }
    std::vector<uint32_t> sorted = Index::SortedPlaces(members);
    std::vector<bool> repeated(members.size());
    bool anyRepeated = false;
    for (auto group = sorted.begin(); group != sorted.end();) {
        const auto end = std::find_if(group, sorted.end(),
                                      [&](uint32_t place) { return !SameName(members[place], members[*group]); });
        if (end - group > 1) {
            // Places ascend within a group, so the front is the one to keep and the back holds the
            // last value given. The others are only marked, since erasing them now would shift the
            // places still waiting in `sorted`.
            members[*group].second = std::move(members[*(end - 1)].second);
            for (auto later = group + 1; later != end; ++later) repeated[*later] = true;
            anyRepeated = true;
        }
        group = end;
    }
    if (!anyRepeated) {
        index_ = std::make_unique<Index>(std::move(sorted));
        return;
    }
    size_t kept = 0;
    // Closes the gaps in one pass and in order: with place 1 of 4 marked, 2 moves to 1 and 3 to 2,
    // and the resize drops the leftover end.
    for (size_t place = 0; place < members.size(); ++place) {
        if (repeated[place]) continue;
        if (kept != place) members[kept] = std::move(members[place]);
        ++kept;
    }
    members.resize(kept);
    Reindex();
}

Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(double number) : value_(number) {}
Json::Json(int64_t number) : value_(number) {}

// Widening by way of the text stores 0.1f as 0.1, not as 0.10000000149011612.
Json::Json(float number) : value_(ParseDouble(ShortestText(number)).value_or(number)) {}

// Repeated names are kept as given, not merged as Settle does; a lookup then finds the first.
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

// A double with a whole value is accepted: 3.0 gives 3, while 2.5 is refused. NaN never equals its
// own truncation and fails there; infinity does, and is stopped by the range check, which must
// come before the cast.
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
    // A finite 1e39 turns infinite as a float and is refused; a number that was infinite already
    // passes.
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

// A missing member and a null one both give nullptr, but a value that is no object throws.
const Json* Json::Find(std::string_view name) const {
    const size_t place = PlaceOf(name);
    return place == std::string_view::npos || Members()[place].second.IsNull() ? nullptr : &Members()[place].second;
}

const std::vector<Json>& Json::Items(std::string_view name) const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::vector<Json> kNone;
    const Json* member = Find(name);
    return member ? member->Items() : kNone;
}

void Json::Fail(std::string_view problem) const {
    std::string path;
    const Origin* origin = origin_.get();
    // Climbs from this value to the root, putting each step in front of the last: ".layer", then
    // "[3]", then ".pieces". The loop stops at the root, whose step is the source's name and opens
    // the message. A value built in code has no origin and is called "JSON".
    for (; origin && origin->parent; origin = origin->parent.get()) path.insert(0, origin->step);
    if (path.starts_with('.')) path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", origin ? origin->step : "JSON", path, path.empty() ? "" : ": ", problem));
}

// The reference holds only until the object next gains or loses a member, since the vector may
// then move its elements.
Json& Json::Edit(std::string_view name) {
    if (IsNull()) *this = Object();
    if (!IsObject()) Fail("expected an object");
    auto& members = std::get<std::vector<Member>>(value_);
    if (const size_t place = PlaceOf(name); place != std::string_view::npos) return members[place].second;
    members.emplace_back(name, Json());
    // An existing index takes one insertion; without one, Reindex builds it once this is the 16th
    // member.
    if (index_)
        index_->Added(members);
    else
        Reindex();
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
    if (!members) return false;
    std::vector<uint32_t> removed;
    // Gathers every match rather than asking PlaceOf for one, since an object made by Object may
    // hold a name twice.
    for (size_t place = 0; place < members->size(); ++place)
        if ((*members)[place].first == name) removed.push_back(static_cast<uint32_t>(place));
    if (removed.empty()) return false;
    std::erase_if(*members, [&](const Member& member) { return member.first == name; });
    if (index_ && members->size() >= kIndexedFrom)
        index_->Removed(removed);
    else
        index_.reset();
    return true;
}

// Variants of different kinds are never equal, so an integer and a double are compared as doubles:
// 1 equals 1.0, also inside lists. Origin and index take no part.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

}  // namespace engine
