#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Pieces for writing small picture files byte by byte, so that a test can make one with exactly the header it needs.

/// Appends the lowest `bytes` bytes of the value, the highest first.
void PutBigEndian(std::string& out, uint64_t value, int bytes);
/// Appends one chunk of a PNG file: its length, type, data and check sum.
void PutPngChunk(std::string& png, std::string_view type, const std::string& data);
