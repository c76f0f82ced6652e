/*
 * Decodes an 8-bit BMP, plain or RLE8, into a 256-entry colour table and horizontal runs of one
 * colour, grouped by colour. DrawableHeader accepts only headers the decoder can draw; RunWalker
 * turns the pixel bytes into runs clipped to the picture, with rows counted from the top.
 * DecodePalettePicture walks the pixels twice, first counting runs per colour and then placing
 * each run into its colour's slice of `runs`, whose starts are kept in `firstRun`.
 */
#include "dialogs/logic/palette_picture.h"

#include <algorithm>
#include <cstdlib>

namespace zonero {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

int ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

// biCompression values: 0 is uncompressed, 1 is BI_RLE8.
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kRle8 = 1;

// Hands `emit(run, colour)` every run of the picture, clipped to it, with y counted from
// the top.
class RunWalker {
public:
    // A positive height means the rows are stored bottom row first.
    RunWalker(std::span<const unsigned char> bytes, const DibHeader& header)
        : m_bytes(bytes),
          m_width(header.width),
          m_height(std::abs(header.height)),
          m_bottomUp(header.height > 0) {}

    template <typename Emit>
    void WalkPlain(std::size_t offset, Emit&& emit) const {
        // One byte per pixel, each row padded to a multiple of four bytes: a width of 101 gives a
        // stride of 104.
        const std::size_t stride = (static_cast<std::size_t>(m_width) + 3) & ~std::size_t{3};
        for (int row = 0; row < m_height; ++row) {
            const std::size_t start = offset + stride * static_cast<std::size_t>(row);
            // A row that runs past the end of the bytes stops the walk; the rows before it stay.
            if (start + static_cast<std::size_t>(m_width) > m_bytes.size()) {
                return;
            }
            EmitLiteral(m_bytes.subspan(start, static_cast<std::size_t>(m_width)), 0, row, emit);
        }
    }

    template <typename Emit>
    void WalkRle8(std::size_t at, Emit&& emit) const {
        int x = 0;
        int row = 0;
        while (at + 2 <= m_bytes.size() && row < m_height) {
            const int count = m_bytes[at];
            const int code = m_bytes[at + 1];
            at += 2;
            if (count > 0) {
                // An encoded run: `count` pixels of colour `code`.
                EmitRun(x, row, count, code, emit);
                // Held at the width, so later runs on a row that is already full are dropped by
                // EmitRun.
                x = std::min(x + count, m_width);
            } else if (code == 0) {  // end of the row
                x = 0;
                ++row;
            } else if (code == 1) {  // end of the picture
                return;
            } else if (code == 2) {  // move right and up
                // A move needs two more bytes: the steps right and down the stored rows.
                if (at + 2 > m_bytes.size()) {
                    return;
                }
                x = std::min(x + m_bytes[at], m_width);
                row += m_bytes[at + 1];
                at += 2;
            } else {  // `code` pixels as they are, padded to an even length
                const auto length = static_cast<std::size_t>(code);
                // The literal's pixels must all be present; its padding byte need not be.
                if (at + length > m_bytes.size()) {
                    return;
                }
                EmitLiteral(m_bytes.subspan(at, length), x, row, emit);
                x = std::min(x + code, m_width);
                // An odd length skips one padding byte: a literal of 5 pixels moves `at` on by 6.
                at += length + (length & 1);
            }
        }
    }

private:
    template <typename Emit>
    void EmitLiteral(std::span<const unsigned char> pixels, int x, int row, Emit& emit) const {
        // Splits the pixels into stretches of one value: [7, 7, 3] at x gives a run of 2 in colour
        // 7 at x and a run of 1 in colour 3 at x + 2.
        std::size_t start = 0;
        for (std::size_t i = 1; i <= pixels.size(); ++i) {
            if (i == pixels.size() || pixels[i] != pixels[start]) {
                EmitRun(x + static_cast<int>(start), row, static_cast<int>(i - start),
                        pixels[start], emit);
                start = i;
            }
        }
    }

    template <typename Emit>
    void EmitRun(int x, int row, int length, int colour, Emit& emit) const {
        // Clipped to the width; a run past the last row or with nothing left after clipping is
        // dropped.
        const int end = std::min(x + length, m_width);
        if (row >= m_height || x >= end) {
            return;
        }
        // Bottom-up rows are flipped: with a height of 100, stored row 0 becomes y 99.
        const int y = m_bottomUp ? m_height - 1 - row : row;
        emit(PictureRun{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                        static_cast<std::uint16_t>(end - x)},
             colour);
    }

    std::span<const unsigned char> m_bytes;
    int m_width;
    int m_height;
    bool m_bottomUp;
};

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const unsigned char> bytes) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    DibHeader header;
    header.pixelOffset = ReadU32(bytes, 10);
    header.headerSize = ReadU32(bytes, 14);
    if (header.headerSize < kInfoHeaderSize) {
        return std::nullopt;
    }
    header.width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    header.height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    header.bitCount = ReadU16(bytes, 28);
    header.compression = ReadU32(bytes, 30);
    header.coloursUsed = ReadU32(bytes, 46);
    return header;
}

std::vector<std::array<std::uint8_t, 3>> ReadColourTable(std::span<const unsigned char> bytes,
                                                         const DibHeader& header,
                                                         std::size_t entryCount) {
    std::vector<std::array<std::uint8_t, 3>> table;
    const std::size_t start = kFileHeaderSize + header.headerSize;
    for (std::size_t i = 0; i < entryCount && start + 4 * i + 3 <= bytes.size(); ++i) {
        const std::size_t at = start + 4 * i;  // stored blue, green, red, reserved
        table.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    return table;
}

std::optional<DibHeader> DrawableHeader(std::span<const unsigned char> bytes) {
    const std::optional<DibHeader> header = ReadDibHeader(bytes);
    // Only 8 bits per pixel, plain or RLE8, a positive width, a nonzero height, both sides within
    // kMaxPictureSide, and pixels that start inside the bytes.
    if (!header || header->bitCount != 8 ||
        (header->compression != kPlain && header->compression != kRle8) || header->width <= 0 ||
        header->width > kMaxPictureSide || header->height == 0 ||
        std::abs(header->height) > kMaxPictureSide || header->pixelOffset >= bytes.size()) {
        return std::nullopt;
    }
    return header;
}

std::optional<PalettePicture> DecodePalettePicture(std::span<const unsigned char> bytes) {
    const std::optional<DibHeader> header = DrawableHeader(bytes);
    if (!header) {
        return std::nullopt;
    }
    PalettePicture picture;
    picture.width = header->width;
    picture.height = std::abs(header->height);
    picture.colours = ReadColourTable(bytes, *header, 256);
    // Missing entries become black, so every byte value 0 to 255 indexes the table.
    picture.colours.resize(256, {0, 0, 0});

    const RunWalker walker(bytes, *header);
    // Both passes walk the same unchanged bytes with the same walker, so they see the same runs in
    // the same order.
    const auto walk = [&](auto&& emit) {
        if (header->compression == kRle8) {
            walker.WalkRle8(header->pixelOffset, emit);
        } else {
            walker.WalkPlain(header->pixelOffset, emit);
        }
    };
    // Counted first, then placed: the runs take exactly their room, with no regrowing.
    std::array<std::uint32_t, 257> counts{};
    // counts[c + 1] counts the runs of colour c, leaving counts[0] at 0 for the sums below.
    walk([&](const PictureRun&, int colour) { ++counts[static_cast<std::size_t>(colour) + 1]; });
    for (std::size_t c = 1; c < counts.size(); ++c) {
        // After the sums counts[c] is where colour c's runs start and counts[256] is the total:
        // runs per colour 2, 0, 3 give starts 0, 2, 2 and 5 after them.
        counts[c] += counts[c - 1];
    }
    // Copied before the second pass moves the starts on: colour c's runs lie from firstRun[c] up
    // to firstRun[c + 1].
    picture.firstRun = counts;
    picture.runs.resize(counts[256]);
    walk([&](const PictureRun& run, int colour) {
        // Each placed run moves its colour's next slot on, so runs of one colour keep their
        // walking order.
        picture.runs[counts[static_cast<std::size_t>(colour)]++] = run;
    });
    return picture;
}

}  // namespace zonero
