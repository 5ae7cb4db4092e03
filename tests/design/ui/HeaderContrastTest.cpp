// The header bands of the dialogs and of the page design tools: their text
// reads on every band colour (at least 4.5:1) and keeps the band's hue.
#include "design/PageEngineHost.h"
#include "design/ui/BandColour.h"
#include "platform/Contrast.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/dialog.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

platform::Rgb RgbOf(const wxColour& c) { return {c.Red(), c.Green(), c.Blue()}; }

// The hue in degrees, or -1 for a grey.
double Hue(platform::Rgb c)
{
    const int top = std::max({c.red, c.green, c.blue}), bottom = std::min({c.red, c.green, c.blue});
    // A grey has no hue, and leaving here also keeps the spread d from being zero in the divisions
    // below.
    if (top == bottom)
        return -1;
    const double d = top - bottom;
    // Each branch places the colour in a sixth of the circle by its strongest channel; d is a
    // double, so the quotients keep their fractions. {100, 182, 254} has blue on top and a spread
    // of 154, so h is (100 - 182) / 154 + 4 = 3.47, about 208 degrees. Reds that lean towards blue
    // come out negative and are wrapped on return.
    double h = top == c.red ? std::fmod((c.green - c.blue) / d, 6.0)
               : top == c.green ? (c.blue - c.red) / d + 2
                                : (c.red - c.green) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

}

TEST(HeaderContrast, EveryBandColourGetsReadableTextOfItsOwnHue)
{
    struct Case { const char* name; wxColour band; };
    const Case cases[] = {
        {"item dialogs", platform::kHeaderItem},
        {"page design dialogs", platform::kHeaderSky},
        {"search and layout colours", platform::kHeaderMint},
        {"page format or print sequence", platform::kHeaderCream},
        {"search table colours", platform::kHeaderBlue},
        {"item information sheet", platform::kHeaderSheet},
        {"tool: normal", BandColourOf(kBandNormal)},
        {"tool: warning", BandColourOf(kBandWarning)},
        {"tool: end", BandColourOf(kBandEnd)},
        {"tool: confirm", BandColourOf(kBandConfirm)},
    };
    std::unique_ptr<wxDialog> dialog(new wxDialog(nullptr, wxID_ANY, "bands"));
    // One header is reused for all the cases. It starts black, so matching a case's band colour
    // needs the message to repaint it.
    auto* header = new platform::DialogHeader(dialog.get(), "Title", "Description", *wxBLACK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Once as the band a dialog opens with, once as a tool's message.
        auto* fresh = new platform::DialogHeader(dialog.get(), "Title", "Description", c.band);
        header->ShowMessage("Message", "Description", c.band);
        for (const platform::DialogHeader* h : {fresh, header}) {
            const platform::Rgb text = RgbOf(h->GetTextColour()), band = RgbOf(h->GetBandColour());
            EXPECT_EQ(band, RgbOf(c.band));
            EXPECT_GE(platform::ContrastRatio(text, band), platform::kReadableContrast);
            // White text has no hue to compare: Hue would give -1. For a tinted shade, three
            // degrees leave room for rounding to whole channel values.
            if (text != platform::Rgb{255, 255, 255}) {
                EXPECT_NEAR(Hue(text), Hue(band), 3.0);
            }
        }
    }
}

TEST(HeaderContrast, RatioAndTextColourOfKnownPairs)
{
    struct Case { platform::Rgb a, b; double ratio; };
    // The first two pairs are the ends of the scale: black on white is 1.05 / 0.05 = 21, and a
    // colour on itself is 1. Grey 118 lies just above the 4.5 limit.
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{255, 255, 255}, {118, 118, 118}, 4.54},
        {{255, 255, 255}, {100, 182, 254}, 2.17},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(platform::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    // Dark bands keep white text; white keeps the lightest shade that reads.
    EXPECT_EQ(platform::ReadableTextOn({0, 0, 128}), (platform::Rgb{255, 255, 255}));
    const platform::Rgb onWhite = platform::ReadableTextOn({255, 255, 255});
    EXPECT_GE(platform::ContrastRatio(onWhite, {255, 255, 255}), platform::kReadableContrast);
    // The two bounds hold the shade from both sides: dark enough to read, yet not simply black.
    // Grey 118 already reaches 4.54 on white in the table above, so 110 leaves a little slack.
    EXPECT_GE(onWhite.red, 110);
}
