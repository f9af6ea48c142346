#include "platform/desktop/SdlImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/PngBytes.h"

namespace platform {
namespace {

/// A black and white PNG of one bit a pixel, every pixel white, its rows in stored deflate blocks. With `isWhole`
/// false it stops after the start of its pixel data, as a reply that was cut short or lied about its size would.
std::string Png(uint32_t width, uint32_t height, bool isWhole = true) {
    std::string header;
    PutBigEndian(header, width, 4);
    PutBigEndian(header, height, 4);
    header += std::string("\x01\x00\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    PutPngChunk(png, "IHDR", header);
    if (!isWhole) return png + std::string("\x00\x01\x00\x00IDAT\x78\x01", 10);
    std::string row(1 + (width + 7) / 8, '\xff');
    row[0] = 0;
    std::string zlib = "\x78\x01";
    uint32_t a = 1, b = 0;
    constexpr size_t kBlock = 65535;
    const size_t total = row.size() * height;
    for (size_t at = 0; at < total; at += kBlock) {
        const size_t length = std::min(kBlock, total - at);
        zlib += char(at + length == total);
        PutBigEndian(zlib, (length & 0xff) << 8 | length >> 8, 2);
        PutBigEndian(zlib, (~length & 0xff) << 8 | (~length >> 8 & 0xff), 2);
        for (size_t i = at; i < at + length; ++i) {
            const unsigned char byte = row[i % row.size()];
            zlib += char(byte);
            a = (a + byte) % 65521, b = (b + a) % 65521;
        }
    }
    PutBigEndian(zlib, uint64_t(b) << 16 | a, 4);
    PutPngChunk(png, "IDAT", zlib);
    PutPngChunk(png, "IEND", "");
    return png;
}

/// A baseline JPEG of one grey channel, every 8 x 8 block of mid grey, its frame header after a comment.
std::string Jpeg(uint16_t width, uint16_t height, bool isWhole = true) {
    std::string jpeg = "\xFF\xD8";
    jpeg += std::string("\xFF\xFE\x00\x06half", 8);
    jpeg += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
    jpeg += "\xFF\xC0";
    PutBigEndian(jpeg, 11, 2);
    jpeg += '\x08';
    PutBigEndian(jpeg, height, 2);
    PutBigEndian(jpeg, width, 2);
    jpeg += std::string("\x01\x01\x11\x00", 4);
    if (!isWhole) return jpeg;
    for (const char table : {'\x00', '\x10'})  // one code of one bit: no difference, then the end of the block
        jpeg += std::string("\xFF\xC4\x00\x14", 4) + table + '\x01' + std::string(15, '\0') + '\0';
    jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    // Two zero bits a block, padded with ones, and a zero byte after each 0xFF.
    const size_t blocks = size_t((width + 7) / 8) * ((height + 7) / 8);
    std::string bits;
    for (size_t i = 0; i < blocks / 4; ++i) bits += '\x00';
    if (blocks % 4) bits += char(0xFF >> (2 * (blocks % 4)));
    return jpeg + bits + "\xFF\xD9";
}

TEST(SdlImageDecoder, RefusesAPictureThatItsHeaderDeclaresTooLargeBeforeDecodingIt) {
    struct Case {
        const char* what;
        std::string bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"a small PNG", Png(3, 2), true},
        {"a small JPEG", Jpeg(16, 8), true},
        {"a PNG as large as a page of an atlas may be", Png(8192, 2048), true},
        {"a PNG of one row more", Png(8192, 2049), false},
        {"a PNG too wide", Png(8193, 1), false},
        {"a JPEG too tall", Jpeg(8, 8193), false},
        {"a PNG of a hundred thousand a side", Png(100'000, 100'000, false), false},
        {"a PNG of the largest size that it can declare", Png(0x7fffffff, 0x7fffffff, false), false},
        {"a JPEG of sixty thousand a side", Jpeg(60'000, 60'000, false), false},
        {"a JPEG without a frame", std::string("\xFF\xD8\xFF\xFE\x00\x02\xFF\xD9", 8), false},
        {"a PNG without its header", "\x89PNG\r\n\x1a\n", false},
    };
    for (const auto& [what, bytes, decodes] : cases) {
        const std::optional<engine::Bitmap> bitmap = SdlImageDecoder().Decode(bytes);
        EXPECT_EQ(bitmap.has_value(), decodes) << what;
    }
    const std::optional<engine::Bitmap> grey = SdlImageDecoder().Decode(Jpeg(16, 8));
    ASSERT_TRUE(grey);
    EXPECT_EQ(std::pair(grey->width, grey->height), std::pair(16, 8));
    EXPECT_NEAR(grey->At(15, 7).r, 128, 2);
}

}  // namespace
}  // namespace platform
