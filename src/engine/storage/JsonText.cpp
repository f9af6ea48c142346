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
        // The result needs no check, as a syntax error throws from parse_error. The finished tree
        // is then moved out, so one parser serves one text.
        nlohmann::json::sax_parse(text.begin(), text.end(), this);
        return std::move(root_);
    }

    bool null() override { return Put(Json()); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    // The library reports whole numbers without a minus sign here, so 5 is stored as an int64_t
    // like a negative one; 9223372036854775808, one past that type's maximum, becomes a double.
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
    // One remembered name is enough, however deep the nesting: a container is placed under its
    // name as it opens, before a key inside it arrives.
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

    // Puts a value at the root or at the end of the innermost open container, and returns where it
    // now lies. That address holds while the value is open, because its parent gains nothing until
    // it is closed.
    Json& Place(Json value) {
        if (open_.empty()) return root_ = Located(std::move(value), nullptr, source_);
        Json& parent = *open_.back();
        if (auto* members = std::get_if<std::vector<Json::Member>>(&parent.value_))
            return members->emplace_back(name_, Located(std::move(value), parent.origin_, "." + name_)).second;
        auto& items = std::get<std::vector<Json>>(parent.value_);
        // The size is taken before the item is added, so it is the new item's index: "[0]" for the
        // first.
        return items.emplace_back(Located(std::move(value), parent.origin_, fmt::format("[{}]", items.size())));
    }

    // Each origin shares ownership of its parent's, so a value copied out of the tree can still
    // give its full path after the tree is gone.
    static Json Located(Json value, std::shared_ptr<const Json::Origin> parent, std::string step) {
        value.origin_ = std::make_shared<Json::Origin>(Json::Origin{std::move(parent), std::move(step)});
        return value;
    }

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // Tested before the push: 64 containers may be open at once, and the 65th is refused. This
        // also bounds how deep JsonWriter recurses into a parsed tree.
        if (open_.size() >= Json::kMaxDepth) Fail("the values are nested too deeply");
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        // Place appended the members without looking for repeats, so they are merged and indexed
        // here, before the parent can grow and move this object.
        if (open_.back()->IsObject()) open_.back()->Settle();
        open_.pop_back();
        return true;
    }

    std::string source_;
    std::string name_;
    Json root_;
    // The containers not yet closed, outermost first, as pointers into the tree under root_.
    std::vector<Json*> open_;
};

namespace {

/// Writes a tree straight into text, in the library's own layout, without first building the library's copy of it.
class JsonWriter {
public:
    explicit JsonWriter(int indent) : indent_(indent) {}

    std::string Take() { return std::move(text_); }

    void Write(const Json& json, int depth = 0) {
        if (json.IsBool()) return Append(json.As<bool>() ? "true" : "false");
        // Must come before IsNumber, which holds for integers too: by way of a double,
        // 9007199254740993 would be rounded.
        if (json.IsInteger()) return Append(fmt::format_int(json.As<int64_t>()).c_str());
        if (json.IsNumber()) return WriteNumber(json.As<double>());
        if (json.IsString()) return WriteString(json.AsString());
        if (json.IsNull()) return Append("null");
        if (json.IsArray()) {
            WriteList(json.Items(), '[', ']', depth, [&](const Json& item) { Write(item, depth + 1); });
            return;
        }
        WriteList(json.Members(), '{', '}', depth, [&](const Json::Member& member) {
            WriteString(member.first);
            Append(indent_ > 0 ? ": " : ":");
            Write(member.second, depth + 1);
        });
    }

private:
    void Append(std::string_view part) { text_ += part; }

    // With an indent of 2, a list holding 1 becomes the opening bracket, a line with two blanks
    // and the 1, and a line with the closing bracket. An empty list stays "[]" at any indent.
    template <class List, class WriteItem>
    void WriteList(const List& list, char open, char close, int depth, WriteItem writeItem) {
        text_ += open;
        if (list.empty()) {
            text_ += close;
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text_ += ',';
            NewLine(depth + 1);
            writeItem(list[i]);
        }
        NewLine(depth);
        text_ += close;
    }

    void NewLine(int depth) {
        if (indent_ <= 0) return;
        text_ += '\n';
        text_.append(size_t(depth * indent_), ' ');
    }

    void WriteNumber(double number) {
        if (!std::isfinite(number)) return Append("null");
        char digits[64];
        // to_chars writes no terminator; the end it returns bounds the view. A whole double keeps
        // its fraction, "1.0" and not "1", so it is read back as a double.
        Append({digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, number)});
    }

    /// Text that is not plain ASCII goes through the library, which also replaces invalid UTF-8.
    void WriteString(const std::string& value) {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass for ASCII.
        if (!std::ranges::all_of(value, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return Append(nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        text_ += '"';
        for (const char c : value) {
            switch (c) {
                case '"': Append("\\\""); break;
                case '\\': Append("\\\\"); break;
                case '\b': Append("\\b"); break;
                case '\f': Append("\\f"); break;
                case '\n': Append("\\n"); break;
                case '\r': Append("\\r"); break;
                case '\t': Append("\\t"); break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20)
                        text_ += fmt::format("\\u{:04x}", static_cast<int>(c));
                    else
                        text_ += c;
            }
        }
        text_ += '"';
    }

    int indent_;
    std::string text_;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) { return JsonParser(source).Parse(text); }

// Only JsonError becomes an empty result; other exceptions, such as a failed allocation, pass
// through.
std::optional<Json> Json::TryParse(std::string_view text, std::string_view source) {
    try {
        return Parse(text, source);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    JsonWriter writer(indent);
    writer.Write(*this);
    return writer.Take();
}

}  // namespace engine
