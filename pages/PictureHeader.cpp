/*
 * Finds a picture's width and height by looking at its leading bytes. ReadPictureHeaderSize picks
 * a format by its opening bytes and hands the same view of the data to that format's reader. The
 * readers check with Bytes::Has that a field lies inside the data before they fetch it, and return
 * false when it does not. Sizes are gathered in local variables and reach the caller only after
 * the final test for zero.
 */
#include "pages/PictureHeader.h"

#include <cctype>
#include <cstdlib>

namespace pages {

namespace {

// Reads little- and big-endian numbers; false past the end.
struct Bytes
{
    // A view only: the bytes stay with the caller and must outlive this object.
    std::string_view b;
    // Compares n with what is left instead of adding at + n, so a huge offset from a file cannot
    // wrap round and pass.
    bool Has(std::size_t at, std::size_t n) const { return at <= b.size() && n <= b.size() - at; }
    // This and the number readers below do not check the range themselves; call Has for the whole
    // field first.
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(b[at]); }
    // The low byte comes first: 0x40 0x01 reads as 0x0140, which is 320; BE16 would give 0x4001.
    std::uint32_t LE16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t BE16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t LE32(std::size_t at) const { return LE16(at) | LE16(at + 2) << 16; }
    std::uint32_t BE32(std::size_t at) const { return BE16(at) << 16 | BE16(at + 2); }
    bool StartsWith(std::string_view magic) const { return b.substr(0, magic.size()) == magic; }
};

bool Png(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // An 8-byte signature and a 4-byte block length put the block name at 12. Width and height
    // follow at 16 and 20, so 24 bytes are enough.
    if (!f.Has(12, 12) || f.b.substr(12, 4) != "IHDR")
        return false;
    w = f.BE32(16);
    h = f.BE32(20);
    return true;
}

bool Bmp(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // The header's own length at offset 14 tells the two layouts apart, so it is read before any
    // size.
    if (!f.Has(14, 4))
        return false;
    if (f.LE32(14) == 12) {  // the old OS/2 header: 16-bit sizes
        if (!f.Has(18, 4))
            return false;
        w = f.LE16(18);
        h = f.LE16(20);
        return true;
    }
    if (!f.Has(18, 8))
        return false;
    // Signed; a negative height means rows from the top.
    const auto width = static_cast<std::int32_t>(f.LE32(18));
    const auto height = static_cast<std::int32_t>(f.LE32(22));
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit number does not
    // fit in 32 bits.
    w = static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(width)));
    h = static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(height)));
    return true;
}

bool Jpeg(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // Starts behind the two opening bytes and steps from marker to marker until a frame header
    // gives the size.
    std::size_t at = 2;
    while (f.Has(at, 2)) {
        if (f.U8(at) != 0xFF)
            return false;
        const std::uint32_t marker = f.U8(at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || !f.Has(at + 2, 2))
            return false;  // the picture data starts before any frame header
        const std::uint32_t length = f.BE16(at + 2);
        // The markers C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding tables).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The length counts its own two bytes, one for the precision, two for the height and
            // two for the width: 7. The height comes before the width.
            if (length < 7 || !f.Has(at + 4, 5))
                return false;
            h = f.BE16(at + 5);
            w = f.BE16(at + 7);
            return true;
        }
        if (length < 2)
            return false;
        // The length leaves out the two marker bytes, so a block of length 16 at offset 2 leads to
        // offset 20.
        at += 2 + length;
    }
    return false;
}

bool Tiff(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // The caller has matched one of the two signatures, so what is not "II" is big-endian.
    const bool little = f.StartsWith(std::string_view("II*\0", 4));
    auto u16 = [&](std::size_t at) { return little ? f.LE16(at) : f.BE16(at); };
    auto u32 = [&](std::size_t at) { return little ? f.LE32(at) : f.BE32(at); };
    if (!f.Has(4, 4))
        return false;
    const std::size_t ifd = u32(4);
    if (!f.Has(ifd, 2))
        return false;
    const std::size_t entries = u16(ifd);
    bool haveWidth = false, haveHeight = false;
    for (std::size_t i = 0; i < entries; ++i) {
        // The directory is a 2-byte count and then 12-byte entries: tag, type, a 4-byte count and
        // the value at offset 8.
        const std::size_t entry = ifd + 2 + 12 * i;
        if (!f.Has(entry, 12))
            return false;
        const std::uint32_t tag = u16(entry);
        const std::uint32_t type = u16(entry + 2);
        // Tag 256 is the width and 257 the height; the others are skipped whatever their type.
        if (tag != 256 && tag != 257)
            continue;
        std::uint32_t value;
        // Type 3 is a 16-bit number, held in the first two bytes of the value field in either byte
        // order; type 4 fills all four.
        if (type == 3)
            value = u16(entry + 8);
        else if (type == 4)
            value = u32(entry + 8);
        else
            return false;
        (tag == 256 ? w : h) = value;
        (tag == 256 ? haveWidth : haveHeight) = true;
    }
    return haveWidth && haveHeight;
}

// The next number of a PNM header after blanks and "#" comments.
bool PnmNumber(const Bytes& f, std::size_t& at, std::uint32_t& value)
{
    // Loops because a comment may be followed by more blanks or by another comment.
    for (;;) {
        while (at < f.b.size() && std::isspace(static_cast<unsigned char>(f.b[at])))
            ++at;
        if (at < f.b.size() && f.b[at] == '#') {
            while (at < f.b.size() && f.b[at] != '\n' && f.b[at] != '\r')
                ++at;
            continue;
        }
        break;
    }
    std::uint64_t number = 0;
    const std::size_t start = at;
    // Stops once the number passes 32 bits, so the 64-bit sum cannot overflow however many digits
    // follow.
    while (at < f.b.size() && std::isdigit(static_cast<unsigned char>(f.b[at])) && number <= UINT32_MAX)
        number = number * 10 + static_cast<std::uint64_t>(f.b[at++] - '0');
    if (at == start || number > UINT32_MAX)
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool Pnm(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    std::size_t at = 2;
    return PnmNumber(f, at, w) && PnmNumber(f, at, h);
}

bool Pcx(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // One opening byte is weak evidence for PCX, so the version and encoding bytes must be
    // plausible too.
    if (!f.Has(0, 12) || f.U8(1) > 5 || f.U8(2) > 1)
        return false;
    const std::uint32_t xmin = f.LE16(4), ymin = f.LE16(6), xmax = f.LE16(8), ymax = f.LE16(10);
    if (xmax < xmin || ymax < ymin)
        return false;
    // Both edges belong to the picture: 0 to 319 is 320 wide.
    w = xmax - xmin + 1;
    h = ymax - ymin + 1;
    return true;
}

bool Icon(const Bytes& f, std::uint32_t& w, std::uint32_t& h)
{
    // The 6-byte file header and the first 16-byte entry must be there, and the picture count must
    // not be 0.
    if (!f.Has(6, 16) || f.LE16(4) == 0)
        return false;
    // The first picture of the file; 0 stands for 256.
    w = f.U8(6) ? f.U8(6) : 256;
    h = f.U8(7) ? f.U8(7) : 256;
    return true;
}

}  // namespace

bool ReadPictureHeaderSize(std::string_view head, std::uint32_t& width, std::uint32_t& height)
{
    const Bytes f{head};
    std::uint32_t w = 0, h = 0;
    bool known = false;
    if (f.StartsWith("\x89PNG\r\n\x1a\n"))
        known = Png(f, w, h);
    else if (f.StartsWith("GIF87a") || f.StartsWith("GIF89a"))
        known = f.Has(6, 4) && (w = f.LE16(6), h = f.LE16(8), true);
    else if (f.StartsWith("BM"))
        known = Bmp(f, w, h);
    else if (f.StartsWith("\xFF\xD8"))
        known = Jpeg(f, w, h);
    else if (f.StartsWith(std::string_view("II*\0", 4)) || f.StartsWith(std::string_view("MM\0*", 4)))
        known = Tiff(f, w, h);
    else if (f.Has(0, 3) && f.b[0] == 'P' && f.b[1] >= '1' && f.b[1] <= '6' &&
             std::isspace(static_cast<unsigned char>(f.b[2])))
        known = Pnm(f, w, h);
    else if (f.Has(0, 1) && f.U8(0) == 0x0A)
        known = Pcx(f, w, h);
    else if (f.StartsWith(std::string_view("\0\0\1\0", 4)) || f.StartsWith(std::string_view("\0\0\2\0", 4)))
        known = Icon(f, w, h);
    // A reader may have set w before it failed on h, so width and height are written only past
    // this test.
    if (!known || w == 0 || h == 0)
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace pages
