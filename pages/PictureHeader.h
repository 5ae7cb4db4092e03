#pragma once
// A picture's size read from the first bytes of its file, without decoding
// it: a small file may hold a picture whose pixels take gigabytes.
#include <cstdint>
#include <string_view>

namespace pages {

// Pictures above this many pixels are not measured (they count as pictures
// that cannot be read): showing one would take hundreds of megabytes.
constexpr std::uint64_t kMaxPicturePixels = 100'000'000;

// How many bytes from the start of a file ReadPictureHeaderSize needs at
// most (a JPEG's size follows its metadata blocks).
constexpr std::size_t kPictureHeaderBytes = 4u * 1024u * 1024u;

// The width and height the header of a PNG, GIF, BMP, JPEG, TIFF, PNM, PCX
// or ICO/CUR file states. False for other bytes, for a header cut short and
// for a size of 0.
bool ReadPictureHeaderSize(std::string_view head, std::uint32_t& width, std::uint32_t& height);

}  // namespace pages
