// The pictures built into the program: what their bytes say and what they decode to.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "dialogs/app_icon.h"
#include "dialogs/logic/palette_picture.h"
#include "res/bitmaps.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

struct Picture {
    int id;
    int width;
    int height;
};

constexpr Picture kPictures[] = {
    {res::IDB_SPLASH, 250, 220},
    {res::IDB_CREDIT_FIRST, 137, 185},
    {res::IDB_CREDIT_SECOND, 137, 185},
    {res::IDB_CREDIT_THIRD, 137, 185},
};

wxImage Decode(int id) {
    const auto bytes = res::BitmapBytes(id);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return wxImage(stream, wxBITMAP_TYPE_BMP);
}

double MeanBrightness(const wxImage& image) {
    const unsigned char* data = image.GetData();
    const std::size_t count = static_cast<std::size_t>(image.GetWidth() * image.GetHeight()) * 3;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += data[i];
    }
    return sum / static_cast<double>(count);
}

TEST(Pictures, EachIsARunLengthCodedEightBitBmpWithAFullColourTable) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.id);
        const auto bytes = res::BitmapBytes(picture.id);
        const auto header = ReadDibHeader(bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->headerSize, 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(header->width, picture.width);
        EXPECT_EQ(std::abs(header->height), picture.height);
        EXPECT_EQ(header->bitCount, 8);
        EXPECT_TRUE(header->coloursUsed == 0 || header->coloursUsed == 256) << header->coloursUsed;
        // 256 table entries of four bytes lie between the headers and the pixels, which are
        // run-length coded (BI_RLE8) and close with the code for the picture's end: the
        // decoder stops there, not at a short file.
        EXPECT_EQ(header->pixelOffset, 14u + 40u + 256u * 4u);
        EXPECT_EQ(bytes[30], 1) << "biCompression";
        ASSERT_GE(bytes.size(), header->pixelOffset + 2u);
        EXPECT_EQ(bytes[bytes.size() - 2], 0);
        EXPECT_EQ(bytes[bytes.size() - 1], 1);
        EXPECT_EQ(ReadColourTable(bytes, *header, 256).size(), 256u);

        const wxImage image = Decode(picture.id);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(picture.width, picture.height));
    }
}

TEST(Pictures, CreditsAreInShadesOfGreyAndTheThirdIsDarker) {
    for (const int id : {res::IDB_CREDIT_FIRST, res::IDB_CREDIT_SECOND, res::IDB_CREDIT_THIRD}) {
        SCOPED_TRACE(id);
        const auto bytes = res::BitmapBytes(id);
        for (const auto& [r, g, b] : ReadColourTable(bytes, *ReadDibHeader(bytes), 256)) {
            EXPECT_TRUE(r == g && g == b);
        }
    }
    const double third = MeanBrightness(Decode(res::IDB_CREDIT_THIRD));
    EXPECT_LT(third + 30, MeanBrightness(Decode(res::IDB_CREDIT_FIRST)));
    EXPECT_LT(third + 30, MeanBrightness(Decode(res::IDB_CREDIT_SECOND)));
}

TEST(Pictures, UnknownNumbersHaveNoPicture) {
    EXPECT_TRUE(res::BitmapBytes(0).empty());
    EXPECT_TRUE(res::BitmapBytes(res::IDB_SPLASH + 1).empty());
    EXPECT_TRUE(res::IconPixels(16).empty());
}

// The hicolor PNG of the application icon that is installed for the desktop at `size`,
// decoded by a PNG handler of its own: the program's list of image handlers stays as the
// program has it.
wxImage InstalledIcon(int size) {
    const std::string side = std::to_string(size);
    wxFileInputStream file(ZONERO_TEST_SOURCE_DIR "/data/icons/hicolor/" + side + "x" + side +
                           "/apps/net.feldane.Zonero.png");
    wxImage image;
    wxPNGHandler png;
    if (file.IsOk()) {
        png.LoadFile(&image, file, false);
    }
    return image;
}

// The pixels where `image` differs from straight RGBA `pixels` of the same size, as
// "index: image's rgba / pixels' rgba", the first few only.
std::string PixelDifferences(const wxImage& image, std::span<const unsigned char> pixels) {
    std::string differences;
    int shown = 0;
    const auto count = static_cast<std::size_t>(image.GetWidth() * image.GetHeight());
    for (std::size_t i = 0; i < count && shown < 5; ++i) {
        const unsigned char* rgb = image.GetData() + 3 * i;
        const unsigned char alpha = image.HasAlpha() ? image.GetAlpha()[i] : 255;
        const unsigned char* want = pixels.data() + 4 * i;
        if (rgb[0] != want[0] || rgb[1] != want[1] || rgb[2] != want[2] || alpha != want[3]) {
            differences += std::to_string(i) + ": " + std::to_string(rgb[0]) + "," +
                           std::to_string(rgb[1]) + "," + std::to_string(rgb[2]) + "," +
                           std::to_string(alpha) + " / " + std::to_string(want[0]) + "," +
                           std::to_string(want[1]) + "," + std::to_string(want[2]) + "," +
                           std::to_string(want[3]) + "; ";
            ++shown;
        }
    }
    return differences;
}

// The built-in icons are a copy of the installed PNGs in raw form; a redrawn PNG without a
// new copy shows here.
TEST(Pictures, BuiltInIconPixelsAreThoseOfTheInstalledPngs) {
    for (const int size : res::kIconSizes) {
        SCOPED_TRACE(size);
        const wxImage installed = InstalledIcon(size);
        ASSERT_TRUE(installed.IsOk());
        ASSERT_EQ(installed.GetSize(), wxSize(size, size));
        ASSERT_TRUE(installed.HasAlpha());
        const auto pixels = res::IconPixels(size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size * 4));
        EXPECT_EQ(PixelDifferences(installed, pixels), "");
    }
}

TEST(Pictures, AppIconIsMadeFromTheBuiltInPixelsWithoutAnImageHandler) {
    for (const int size : res::kIconSizes) {
        SCOPED_TRACE(size);
        const wxBitmap icon = AppIconBitmap(size);
        ASSERT_TRUE(icon.IsOk());
        EXPECT_EQ(icon.GetSize(), wxSize(size, size));
        const wxImage image = icon.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_EQ(PixelDifferences(image, res::IconPixels(size)), "");
    }
    EXPECT_FALSE(AppIconBitmap(17).IsOk());
    EXPECT_FALSE(AppIconBitmap(0).IsOk());
    EXPECT_EQ(AppIconBundle().GetIconCount(), std::size(res::kIconSizes));
    // Starting the program must not load the PNG decoder.
    EXPECT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
}

TEST(DibHeader, RejectsWhatIsNoBmp) {
    const unsigned char tooShort[] = {'B', 'M', 0, 0};
    EXPECT_FALSE(ReadDibHeader(tooShort).has_value());
    std::vector<unsigned char> notBm(res::BitmapBytes(res::IDB_SPLASH).begin(),
                                     res::BitmapBytes(res::IDB_SPLASH).end());
    notBm[0] = 'P';
    EXPECT_FALSE(ReadDibHeader(notBm).has_value());
    std::vector<unsigned char> coreHeader(res::BitmapBytes(res::IDB_SPLASH).begin(),
                                          res::BitmapBytes(res::IDB_SPLASH).end());
    coreHeader[14] = 12;  // BITMAPCOREHEADER, which has no biClrUsed
    EXPECT_FALSE(ReadDibHeader(coreHeader).has_value());
    // A table cut short by the end of the file yields the entries that are there.
    const std::vector<unsigned char> cut(
        res::BitmapBytes(res::IDB_SPLASH).begin(),
        res::BitmapBytes(res::IDB_SPLASH).begin() + 54 + 4 * 10 + 2);
    EXPECT_EQ(ReadColourTable(cut, *ReadDibHeader(cut), 256).size(), 10u);
}

}  // namespace

}  // namespace zonero
