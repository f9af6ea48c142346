// JSON to and from text. This is the one file that includes the JSON library, which is slow to compile.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonOrigin.h"

namespace engine {

/// Builds a Json tree from the library's stream of parse events, which needs no recursion however deep the text goes.
class JsonParser final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonParser(std::string_view source) : source_(source) {}

    Json Parse(std::string_view text) {
        // The library takes a zero byte for the end of the text, which would hide whatever follows it.
        if (text.find('\0') != std::string_view::npos) Fail("the text holds a zero byte");
        nlohmann::json::sax_parse(text.begin(), text.end(), this);
        return std::move(root_);
    }

    bool null() override { return Put(Json()); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& /*text*/) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool start_object(size_t /*size*/) override { return Open(Json::Object()); }
    bool start_array(size_t /*size*/) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        name_ = std::move(name);
        return true;
    }

    bool parse_error(size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        // Leave out the library's error number and its quotation of the text, which may be long or private.
        const std::string_view message = error.what();
        const size_t start = message.find("] ") + 2;
        Fail(message.substr(start, message.find("; last read") - start));
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw JsonError(fmt::format("{}: {}", source_, problem)); }

    Json& Place(Json value) {
        if (open_.empty()) return root_ = Located(std::move(value), nullptr, source_);
        Json& parent = *open_.back();
        if (parent.IsObject()) return parent.Edit(name_) = Located(std::move(value), parent.origin_, "." + name_);
        auto& items = std::get<std::vector<Json>>(parent.value_);
        return items.emplace_back(Located(std::move(value), parent.origin_, fmt::format("[{}]", items.size())));
    }

    static Json Located(Json value, std::shared_ptr<const Json::Origin> parent, std::string step) {
        value.origin_ = std::make_shared<Json::Origin>(Json::Origin{std::move(parent), std::move(step)});
        return value;
    }

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() >= Json::kMaxDepth) Fail("the values are nested too deeply");
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string source_;
    std::string name_;
    Json root_;
    std::vector<Json*> open_;
};

namespace {

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (json.IsBool()) return json.As<bool>();
    if (json.IsInteger()) return json.As<int64_t>();
    if (json.IsNumber()) return json.As<double>();
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;
    if (json.IsArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
        return array;
    }
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : json.Members()) object[name] = ToLibrary(value);
    return object;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) { return JsonParser(source).Parse(text); }

std::optional<Json> Json::TryParse(std::string_view text, std::string_view source) {
    try {
        return Parse(text, source);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
