// The toolbar resource with its bitmap, and the application icon.

#include "platform/framework/BitmapResource.h"
#include "platform/framework/IconResource.h"
#include "platform/framework/ToolBarResource.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using Rgb = std::tuple<int, int, int>;

// Allowed colours for the toolbar strip and for the icon's opaque pixels. Membership is exact, so
// a scaled or smoothed image fails on its blended shades, such as 96, 96, 96.
const std::set<Rgb> kVgaColours = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Widens the three byte channels to int so that they compare with the literals. Transparency isn't
// part of the result; the icon test asks for it separately.
Rgb PixelOf(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

TEST(ToolBar, IsVersionOneWithNineItemsOfSixteenByFifteen)
{
    const ToolBarResource* toolbar = AfxFindToolBar(128);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->wVersion, 1);
    EXPECT_EQ(toolbar->wWidth, 16);
    EXPECT_EQ(toolbar->wHeight, 15);
    // Each 0 is a gap between groups and has no picture: nine items less two zeros leave the seven
    // images of the strip.
    const std::vector<WORD> expected = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57664};
    EXPECT_EQ(toolbar->items, expected);
}

TEST(ToolBar, BitmapHoldsSevenImagesInVgaColoursOnLightGrey)
{
    const wxBitmap bitmap = AfxLoadBitmap(128);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 112);
    EXPECT_EQ(bitmap.GetHeight(), 15);
    const wxImage image = bitmap.ConvertToImage();
    for (int button = 0; button < 7; ++button) {
        SCOPED_TRACE(button);
        int background = 0;
        int drawn = 0;
        for (int y = 0; y < 15; ++y) {
            for (int x = button * 16; x < button * 16 + 16; ++x) {
                // Exactly one of the two counters grows for each pixel, so together they reach 16
                // * 15 = 240.
                const Rgb pixel = PixelOf(image, x, y);
                EXPECT_TRUE(kVgaColours.count(pixel)) << "pixel " << x << "," << y;
                (pixel == Rgb{192, 192, 192} ? background : drawn) += 1;
            }
        }
        // A cell left blank fails on drawn, one painted over completely fails on background.
        EXPECT_GT(background, 16) << "the image stands on light grey";
        EXPECT_GT(drawn, 30) << "the image shows something";
    }
}

TEST(ToolBar, AboutImageIsAYellowMark)
{
    const wxImage image = AfxLoadBitmap(128).ConvertToImage();
    int yellow = 0;
    // Columns 96 to 111 are the seventh image, which belongs to the last toolbar item, 57664, the
    // About command. Each comparison adds 1 or 0.
    for (int y = 0; y < 15; ++y)
        for (int x = 96; x < 112; ++x)
            yellow += PixelOf(image, x, y) == Rgb{255, 255, 0};
    EXPECT_GT(yellow, 15);
}

TEST(ToolBar, ImagesAreCutPerButtonWithTheGreyInTheButtonFace)
{
    const wxBitmap bitmap = AfxLoadBitmap(128);
    const std::vector<wxBitmap> images = AfxLoadToolBarImages(*AfxFindToolBar(128), bitmap);
    ASSERT_EQ(images.size(), 7u);
    const wxImage strip = bitmap.ConvertToImage();
    // Read at run time because the button face depends on the desktop theme.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const Rgb faceRgb{face.Red(), face.Green(), face.Blue()};
    for (std::size_t button = 0; button < images.size(); ++button) {
        SCOPED_TRACE(button);
        ASSERT_EQ(images[button].GetWidth(), 16);
        ASSERT_EQ(images[button].GetHeight(), 15);
        const wxImage image = images[button].ConvertToImage();
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Each cut image starts at column 0 again while the strip runs on: column 5 of
                // image 2 is column 37 of the strip.
                const Rgb original = PixelOf(strip, static_cast<int>(button) * 16 + x, y);
                // Only exact light grey is replaced; the darker 128, 128, 128 has to survive.
                const Rgb expected = original == Rgb{192, 192, 192} ? faceRgb : original;
                EXPECT_EQ(PixelOf(image, x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(Icon, HasASixteenAndAThirtyTwoPixelImage)
{
    const wxIconBundle bundle = AfxLoadIconBundle(128);
    ASSERT_EQ(bundle.GetIconCount(), 2u);
    // FALLBACK_NONE gives an invalid icon when the exact size is missing; the default fallback
    // could return another one and hide the gap.
    EXPECT_TRUE(bundle.GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE).IsOk());
    EXPECT_TRUE(bundle.GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NONE).IsOk());
}

TEST(Icon, IsAWhiteOvalWithARedDiscAtItsLowerRightOnTransparency)
{
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        wxBitmap bitmap;
        // An icon offers no pixels to read, so it goes through a bitmap to an image.
        bitmap.CopyFromIcon(AfxLoadIconBundle(128).GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE));
        const wxImage image = bitmap.ConvertToImage();
        // Either form of transparency will do, as IsTransparent handles both; with neither, the
        // corner checks would mean nothing.
        ASSERT_TRUE(image.HasMask() || image.HasAlpha());
        const auto transparent = [&](int x, int y) { return image.IsTransparent(x, y); };
        EXPECT_TRUE(transparent(0, 0));
        EXPECT_TRUE(transparent(size - 1, 0));
        EXPECT_TRUE(transparent(0, size - 1));
        // Upper left of the middle: the oval's white; lower right: the disc's red.
        EXPECT_FALSE(transparent(size * 3 / 8, size / 4));
        // Multiplying before dividing keeps the point in proportion: 6, 4 at size 16 and 12, 8 at
        // size 32.
        EXPECT_EQ(PixelOf(image, size * 3 / 8, size / 4), (Rgb{255, 255, 255}));
        EXPECT_FALSE(transparent(size * 11 / 16, size * 11 / 16));
        EXPECT_EQ(PixelOf(image, size * 11 / 16, size * 11 / 16), (Rgb{255, 0, 0}));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // A transparent pixel still stores some colour, which need not be one of the
                // sixteen.
                if (!transparent(x, y)) {
                    EXPECT_TRUE(kVgaColours.count(PixelOf(image, x, y))) << x << "," << y;
                }
            }
        }
    }
}

} // namespace
