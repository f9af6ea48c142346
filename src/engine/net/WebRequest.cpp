/*
 * Builds web requests, with their form bodies, and looks up headers in replies. Post fills in what
 * Get leaves at its defaults; the two form builders encode their input into one body string and
 * pass it on to Post. Nothing here sends anything or keeps state between calls.
 */
#include "engine/net/WebRequest.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// A text made safe to stand in a section's header line.
std::string HeaderSafe(std::string_view text) {
    // A raw quote would end the quoted name early, and a line break would start a new header line.
    // The name a"b goes out as a%22b.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

std::string BoundaryFor(const std::vector<FormSection>& sections) {
    // Counts up from form-boundary-00000000 until no section's data contains the candidate,
    // because a match inside the data would read as the end of that section.
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("form-boundary-{:08x}", attempt);
        const auto holdsIt = [&](const FormSection& section) { return Contains(section.data, boundary); };
        if (std::none_of(sections.begin(), sections.end(), holdsIt)) return boundary;
    }
}

std::string SectionText(const FormSection& section) {
    std::string text = fmt::format("Content-Disposition: form-data; name=\"{}\"", HeaderSafe(section.name));
    if (!section.fileName.empty()) text += fmt::format("; filename=\"{}\"", HeaderSafe(section.fileName));
    if (!section.contentType.empty()) text += "\r\nContent-Type: " + HeaderSafe(section.contentType);
    return text + "\r\n\r\n" + section.data;
}

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request = Get(std::move(url));
    request.method = "POST";
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.body = std::move(body);
    return request;
}

WebRequest WebRequest::PostForm(std::string url, const WebFields& form) {
    return Post(std::move(url), EncodeFields(form), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::PostMultipart(std::string url, const std::vector<FormSection>& sections) {
    const std::string boundary = BoundaryFor(sections);
    std::string body;
    for (const FormSection& section : sections) body += fmt::format("--{}\r\n{}\r\n", boundary, SectionText(section));
    body += fmt::format("--{}--\r\n", boundary);
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

std::string WebReply::Header(std::string_view name) const {
    // The first match wins when a header is repeated. An empty value looks the same to the caller
    // as a missing header.
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return "";
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = IsLetter(c) || IsDigit(c) || Contains("-._~", {&c, 1});
        // Without the cast, bytes above 7F would be formatted as negative numbers where char is
        // signed. An é in UTF-8 becomes %C3%A9.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string EncodeFields(const WebFields& fields) {
    std::vector<std::string> pairs;
    // Encoding comes before joining, so that a separator inside a value cannot split it: 1&2
    // becomes 1%262.
    for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + '=' + PercentEncode(value));
    return Join(pairs, "&");
}

}  // namespace engine
