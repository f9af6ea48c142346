/*
 * Runs a small promotion server inside the test and starts the game against it. The constructor
 * starts the server, points the game's setting at it and fills config and images; a test may then
 * change those two before StartGame writes the preferences and builds the scene. From then on
 * Handle records each request and answers from config or images, while the test waits on the
 * recorded list. Handle shares requests_ and lastQuery_ with the test, so both sides reach them
 * under mutex_, whereas config and images have to be settled before the game runs.
 */
#include "services/CrossPromoServer.h"

#include <fmt/format.h>

#include <fstream>

#include "scenes/framework/FrameworkHub.h"
#include "scenes/services/CrossPromoViews.h"
#include "support/PngBytes.h"

// Builds the file by hand, without compression. For 8 by 6 pixels each row is a filter byte and 24
// colour bytes, so rows holds 6 * 25 = 150 bytes.
std::string CrossPromoTest::Png(int width, int height) {
    std::string header;
    PutBigEndian(header, uint32_t(width), 4);
    PutBigEndian(header, uint32_t(height), 4);
    // The length is passed because the literal alone would end at its first zero byte.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) rows += y < height / 2 ? "\xf5\x80\x6e" : "\xff\xd4\x68";
    }
    // Stored deflate blocks, each of at most 65535 bytes.
    std::string zlib = "\x78\x01";
    // The test for at == 0 gives even empty rows one final block, without which the stream would
    // have no end.
    for (size_t at = 0; at < rows.size() || at == 0; at += 65535) {
        const size_t length = std::min<size_t>(65535, rows.size() - at);
        // The lowest bit marks the last block. The length follows, low byte first, and then its
        // complement: 150 bytes give 01 96 00 69 ff.
        zlib += char(at + length >= rows.size() ? 1 : 0);
        zlib += char(length & 0xff), zlib += char(length >> 8), zlib += char(~length & 0xff),
            zlib += char(~length >> 8 & 0xff);
        zlib += rows.substr(at, length);
    }
    // Adler-32 of the uncompressed rows closes the zlib stream. Both sums stay below 65521, so
    // each fits its half of the 32 bits.
    uint32_t a = 1, b = 0;
    for (const unsigned char byte : rows) a = (a + byte) % 65521, b = (b + a) % 65521;
    PutBigEndian(zlib, b << 16 | a, 4);
    std::string png = "\x89PNG\r\n\x1a\n";
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IDAT", zlib);
    PutPngChunk(png, "IEND", "");
    return png;
}

CrossPromoTest::CrossPromoTest() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server_.Get(".*", handle).Post(".*", handle);
    // The address has to be known before Config() runs, since that writes it into the image and
    // impression addresses.
    base = server_.Start();
    options.settings["crossPromoServer"] = base;
    config = Config();
    for (const char* file : {"landscape.png", "portrait.png", "inline.png", "square.png", "banner.png", "large.png",
                             "icon.png", "boat-icon.png"})
        images[file] = Png(8, 6);
}

std::string CrossPromoTest::Config(int spacingLength) const {
    const auto media = [](const char* file, const char* size) {
        return fmt::format(R"({{"filename": "{}", "imageSize": "{}", "enabled": true}})", file, size);
    };
    const std::string cakes = fmt::format(
        R"({{"id": "cakes", "name": "Cake Street", "googleId": "com.example.cakes", "weight": 3,
             "impressionUrl": "{}/seen/cakes", "clickUrl": "", "media": [{}, {}, {}, {}, {}, {}, {}]}})",
        base, media("landscape.png", "INTERSTITIAL_LANDSCAPE_2048x1536"),
        media("portrait.png", "INTERSTITIAL_PORTRAIT_1536x2048"), media("inline.png", "INLINE_RECTANGLE_600x500"),
        media("square.png", "RECTANGLE_800x800"), media("banner.png", "BANNER_640x100"),
        media("large.png", "LARGE_BANNER_640x200"), media("icon.png", "ICON_128x128"));
    const std::string boats =
        fmt::format(R"({{"id": "boats", "name": "Boat Bay", "googleId": "com.example.boats", "weight": 0,
                        "impressionUrl": "", "media": [{}]}})",
                    media("boat-icon.png", "ICON_128x128"));
    return fmt::format(R"({{"data": {{"application": {{"id": "pemble", "name": "Pemble", "googleId":
        "com.pemblenook.pemble", "spacingLength": {}, "crossSale": [{}, {}]}}, "cdnUrl": "{}/cdn/"}}}})",
                       spacingLength, cakes, boats, base);
}

void CrossPromoTest::Handle(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    // Recorded before the answer is made, so a counted request may still be waiting for its reply.
    // The target keeps percent escapes as they were sent.
    requests_.push_back(request.method + " " + request.target);
    if (request.path == "/graphql") {
        lastQuery_ = request.body + " | " + request.get_header_value("Content-Type");
        response.set_content(config, "application/json");
    } else if (request.path.starts_with("/cdn/")) {
        // Only the last part of the path picks the picture, so the same file name gets the same
        // bytes under any app.
        const std::string file = request.path.substr(request.path.rfind('/') + 1);
        // Checked first because operator[] would add an empty picture for an unknown name.
        if (images.contains(file))
            response.set_content(images[file], "image/png");
        else
            response.status = 404;
    } else {
        response.set_content("counted", "text/plain");
    }
}

void CrossPromoTest::StartGame(int age, engine::Json prefs) {
    prefs.Set("PlayerAge", age);
    prefs.Set("HasShownGDPR", 1);
    WritePrefs(prefs);
    StartWith([](engine::Object& root) {
        scenes::AddFrameworkHub(root);
        scenes::AddCrossPromotion(root);
    });
}

std::vector<std::string> CrossPromoTest::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string CrossPromoTest::LastQuery() {
    std::lock_guard lock(mutex_);
    return lastQuery_;
}

// The count includes the configuration query and runs from the last ResetRequests. It is a lower
// bound, so a test that forbids further requests has to check the list itself.
void CrossPromoTest::WaitForRequests(size_t count) {
    WaitUntil([&] { return Requests().size() >= count; }, "the server's requests", 5);
    Wait(0.3);  // for the replies to be handled
}

std::filesystem::path CrossPromoTest::Cached(const std::string& app, const std::string& file) const {
    return folder.Path() / "crosspromo" / app / file;
}

engine::Json CrossPromoTest::StoredConfig(int64_t ageSeconds, const char* ageGroup) const {
    // options.now is local time: the offset is taken off to get UTC seconds, from which the age is
    // then subtracted.
    const int64_t start = (options.now - engine::TimeSpan::FromHours(options.utcOffsetHours)).ToUnixSeconds();
    return engine::Json::Object({{"CrossPromoManager.configData", config},
                                 {"CrossPromoManager.configTimeStamp", std::to_string(start - ageSeconds)},
                                 {"CrossPromoManager.configAgeGroup", ageGroup}});
}

VelomarkCrossPromo::CrossPromoManager& CrossPromoTest::Manager() {
    WaitUntil([] { return bool(VelomarkCrossPromo::CrossPromoManager::Instance()); }, "the manager");
    return *VelomarkCrossPromo::CrossPromoManager::Instance();
}

void CrossPromoTest::ResetRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// A file that cannot be opened reads as an empty string.
std::string CrossPromoTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void CrossPromoTest::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
