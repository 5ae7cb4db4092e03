// Picture sizes read from file headers, without decoding: each kind's
// header, cut short, damaged or of another kind.
#include "pages/PictureHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes ints because values such as 0x89 would be a narrowing error in a list of char. Zero bytes
// are kept, since the string grows by one byte at a time.
std::string Raw(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out += static_cast<char>(b);
    return out;
}

// The signature, block length and "IHDR" fill 16 bytes, then width and height follow with the high
// byte first. A cut at 20 bytes therefore leaves the whole width but no height.
std::string Png(int w, int h)
{
    return Raw({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', (w >> 24) & 255,
                (w >> 16) & 255, (w >> 8) & 255, w & 255, (h >> 24) & 255, (h >> 16) & 255, (h >> 8) & 255, h & 255,
                8, 2, 0, 0, 0});
}

std::string Jpeg(int w, int h, bool withMetadata)
{
    std::string out = Raw({0xFF, 0xD8});
    if (withMetadata) {
        // An APP1 block of 3000 bytes, then a table, then the frame header.
        out += Raw({0xFF, 0xE1, 3000 >> 8, 3000 & 255});
        // A JPEG block length counts its own two bytes, so 3000 leaves 2998 bytes of filler. A
        // reader that skips 3000 more would miss the next marker.
        out += std::string(2998, 'x');
        out += Raw({0xFF, 0xDB, 0, 4, 0, 0});
    }
    // The frame header holds the height before the width. It ends after the component count, as
    // the size needs nothing beyond that.
    out += Raw({0xFF, 0xC2, 0, 17, 8, (h >> 8) & 255, h & 255, (w >> 8) & 255, w & 255, 3});
    return out;
}

std::string Tiff(bool little, int w, int h, int type)
{
    auto u16 = [&](int v) { return little ? Raw({v & 255, v >> 8}) : Raw({v >> 8, v & 255}); };
    auto u32 = [&](int v) {
        return little ? Raw({v & 255, (v >> 8) & 255, (v >> 16) & 255, (v >> 24) & 255})
                      : Raw({(v >> 24) & 255, (v >> 16) & 255, (v >> 8) & 255, v & 255});
    };
    // A 16-bit value (type 3) stands in the first two bytes of the four-byte field in either byte
    // order, so the padding comes after it.
    auto value = [&](int v) { return type == 3 ? u16(v) + u16(0) : u32(v); };
    std::string out = little ? std::string("II*\0", 4) : std::string("MM\0*", 4);
    out += u32(8) + u16(3);
    // An entry that is not a size comes first, so the reader has to step over 12 bytes to reach
    // the width. The cut at 30 bytes falls right before the width's value: 8 + 2 + 12 + 8.
    out += u16(254) + u16(4) + u32(1) + u32(0);
    out += u16(256) + u16(type) + u32(1) + value(w);
    out += u16(257) + u16(type) + u32(1) + value(h);
    return out;
}

TEST(PictureHeaderTest, SizesOfEachKindWithoutDecoding)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool known;
        std::uint32_t width, height;
    };
    // Some sizes are not stored as they are read: the BMP height 0xfffffffb is -5 and gives 5, the
    // PCX corners 0 and 99 give 100, and an icon width of 0 means 256.
    const Case cases[] = {
        {"PNG", Png(30, 21), true, 30, 21},
        {"PNG bomb", Png(20000, 20000), true, 20000, 20000},
        {"PNG cut in its header", Png(30, 21).substr(0, 20), false, 0, 0},
        {"PNG of width 0", Png(0, 21), false, 0, 0},
        {"GIF", std::string("GIF89a") + Raw({0x2c, 0x01, 0xc8, 0x00}), true, 300, 200},
        {"BMP", std::string("BM") + std::string(12, '\0') + Raw({40, 0, 0, 0, 0x20, 3, 0, 0, 0x58, 2, 0, 0}), true,
         800, 600},
        {"BMP from the top", std::string("BM") + std::string(12, '\0') + Raw({40, 0, 0, 0, 7, 0, 0, 0, 0xfb, 0xff, 0xff, 0xff}),
         true, 7, 5},
        {"BMP, old header", std::string("BM") + std::string(12, '\0') + Raw({12, 0, 0, 0, 9, 0, 4, 0}), true, 9, 4},
        {"JPEG", Jpeg(640, 480, false), true, 640, 480},
        {"JPEG after its metadata", Jpeg(4000, 3000, true), true, 4000, 3000},
        {"JPEG cut in its metadata", Jpeg(4000, 3000, true).substr(0, 1000), false, 0, 0},
        {"JPEG of no frame", Raw({0xFF, 0xD8, 0xFF, 0xDA, 0, 2}), false, 0, 0},
        {"TIFF, Intel order", Tiff(true, 1200, 900, 3), true, 1200, 900},
        {"TIFF, Motorola order, long values", Tiff(false, 70000, 50, 4), true, 70000, 50},
        {"TIFF cut in its directory", Tiff(true, 1200, 900, 3).substr(0, 30), false, 0, 0},
        {"PNM with a comment", "P6\n# made by hand\n 12 34\n255\n", true, 12, 34},
        {"PNM without a height", "P5 12", false, 0, 0},
        {"PCX", Raw({0x0A, 5, 1, 8, 0, 0, 0, 0, 99, 0, 49, 0}), true, 100, 50},
        {"icon", Raw({0, 0, 1, 0, 1, 0, 0, 48, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0}), true, 256, 48},
        {"text", "this is no picture", false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that a header which gives no size leaves both outputs untouched.
        std::uint32_t width = 7, height = 7;
        EXPECT_EQ(pages::ReadPictureHeaderSize(c.bytes, width, height), c.known) << c.what;
        EXPECT_EQ(width, c.known ? c.width : 7u) << c.what;
        EXPECT_EQ(height, c.known ? c.height : 7u) << c.what;
    }
}

}  // namespace
