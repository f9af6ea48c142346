/*
 * Appends PNG chunks to a string, with the CRC-32 that the format asks for worked out bit by bit.
 */
#include "support/PngBytes.h"

namespace {

uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // -(crc & 1) is all ones if the lowest bit is set, else zero, so the polynomial is applied
        // without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & -(crc & 1));
    }
    return ~crc;
}

}  // namespace

void PutBigEndian(std::string& out, uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += char(value >> shift & 0xff);
}

void PutPngChunk(std::string& png, std::string_view type, const std::string& data) {
    PutBigEndian(png, data.size(), 4);
    // The check sum covers type and data, while the length counts the data alone.
    const std::string body = std::string(type) + data;
    png += body;
    PutBigEndian(png, Crc(body), 4);
}
