#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double Linear(int channel)
{
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Scaled(Rgb c, double factor)
{
    auto scale = [factor](int v) { return static_cast<int>(std::floor(v * factor)); };
    return {scale(c.red), scale(c.green), scale(c.blue)};
}

}

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableTextOn(Rgb background)
{
    const Rgb white{255, 255, 255};
    if (ContrastRatio(white, background) >= kReadableContrast)
        return white;
    // Scaling every channel by one factor keeps the hue; the largest factor
    // that reads is the lightest such shade. Black always reads where white
    // does not, so the search ends.
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 30; ++i) {
        const double mid = (low + high) / 2;
        if (ContrastRatio(Scaled(background, mid), background) >= kReadableContrast)
            low = mid;
        else
            high = mid;
    }
    return Scaled(background, low);
}

}
