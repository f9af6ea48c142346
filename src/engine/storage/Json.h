#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Malformed text, or a value of the wrong shape: "levels/bedroom.json: pieces[3].layer: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. Parsed values remember where they came from, so that every
/// JsonError names the file and the member.
///
/// It converts to and from bool, numbers, enumerations (as numbers), std::string, lists (std::vector, std::deque),
/// GLM vectors (as [x, y]) and any type with `static T FromJson(const Json&)` and `Json ToJson() const`.
///
///     level.name = json.Get<std::string>("name");            // must be there
///     level.zoom = json.Get("zoom", 1.0f);                   // may be absent or null
///     for (const Json& piece : json.Items("pieces")) ...
///     return Json::Object({{"name", name}, {"pieces", pieces}});
class Json {
public:
    using Member = std::pair<std::string, Json>;
    static constexpr size_t kMaxDepth = 64;

    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    Json(std::nullptr_t) : Json() {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(double number);
    Json(float number);
    Json(int64_t number);
    template <std::same_as<bool> T>
    Json(T flag) : Json() {
        value_ = flag;
    }
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) Json(T number)
        : Json(static_cast<int64_t>(number)) {}
    template <class T>
    requires requires(const T& record) { record.ToJson(); }
    Json(const T& record) : Json(record.ToJson()) {}
    template <class T>
    requires(requires(T list) { list.emplace_back(); }) Json(const T& list) : Json(Array()) {
        for (const auto& item : list) Add(item);
    }
    template <class T>
    requires(T::length() > 0) Json(const T& vector) : Json(Array()) {
        for (int i = 0; i < T::length(); ++i) Add(vector[i]);
    }

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    /// Throws JsonError for malformed text or nesting beyond kMaxDepth. `source` names the text in errors.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text, std::string_view source = "JSON");
    /// One line, or indented by `indent` blanks a level. Invalid UTF-8 becomes U+FFFD, a number that is not finite
    /// null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value_); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value_); }

    // Reading. Each of these throws JsonError when it meets a value of another kind.

    template <class T>
    T As() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// A member or an item that must be there.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;
    template <class T>
    T Get(std::string_view name) const {
        return (*this)[name].As<T>();
    }

    // Members that may be left out; a null counts as absent.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<Json>& Items(std::string_view name) const;
    std::string Get(std::string_view name, const char* fallback) const { return Get<std::string>(name, fallback); }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }
    /// Leaves `field` as it is when the member is absent.
    template <class T>
    void Read(std::string_view name, T& field) const {
        if (const Json* member = Find(name)) field = member->As<T>();
    }

    /// Throws a JsonError that names this value: for a reader's own checks.
    [[noreturn]] void Fail(std::string_view problem) const;

    // Writing. A null value becomes an object or an array on the first Set or Add.
    Json& Set(std::string_view name, Json value);
    Json& Add(Json item);
    bool Remove(std::string_view name);
    /// A member to change in place, made null first when it is absent.
    Json& Edit(std::string_view name);

    /// Numbers compare by value, members in order.
    bool operator==(const Json& other) const;

private:
    friend class JsonParser;
    struct Origin;
    class Index;

    /// The member's place in the object, or npos.
    size_t PlaceOf(std::string_view name) const;
    /// Indexes an object once it is large enough for that to pay.
    void Reindex();
    /// For an object read member after member, without looking for each name as it came: merges the members that
    /// share a name, then indexes.
    void Settle();

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value_;
    std::shared_ptr<const Origin> origin_;
    std::unique_ptr<Index> index_;  ///< for an object of many members, where each of them lies
};

template <class T>
T Json::As() const {
    if constexpr (std::same_as<T, Json>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::integral<T>) {
        const int64_t number = AsInteger();
        if (!std::in_range<T>(number)) Fail("the number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::same_as<T, float>) {
        return AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        return AsString();
    } else if constexpr (requires { T::FromJson(*this); }) {
        return T::FromJson(*this);
    } else if constexpr (requires { T::length(); }) {
        if (std::ssize(Items()) != T::length()) Fail("expected " + std::to_string(T::length()) + " numbers");
        T vector{};
        for (int i = 0; i < T::length(); ++i) vector[i] = Items()[static_cast<size_t>(i)].As<typename T::value_type>();
        return vector;
    } else {
        T list;
        for (const Json& item : Items()) list.push_back(item.As<typename T::value_type>());
        return list;
    }
}

}  // namespace engine
