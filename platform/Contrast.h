#pragma once
// Contrast of text on a background as the common accessibility rule measures
// it: the ratio of the two colours' relative luminances, each plus 0.05,
// from 1 (no contrast) to 21 (black on white).

namespace platform {

struct Rgb
{
    int red, green, blue;   // 0..255
    bool operator==(const Rgb&) const = default;
};

// The minimum ratio for ordinary text.
constexpr double kReadableContrast = 4.5;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);

// The text colour for a background: white where white reads, else the
// background's own hue darkened just enough to read, so a pale band keeps
// its look.
Rgb ReadableTextOn(Rgb background);

}
