#include "catalog/PriceText.h"

#include <charconv>
#include <limits>
#include <string>

double ParsePrice(const wxString& text)
{
    std::string kept;
    kept.reserve(text.length());
    for (const wxUniChar c : text)
        if ((c >= '0' && c <= '9') || c == '.')
            kept += static_cast<char>(c.GetValue());

    double value = 0;
    const std::from_chars_result read = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: a whole part that is not all zeros
        // is too large, anything else too small.
        const std::string whole = kept.substr(0, kept.find('.'));
        return whole.find_first_not_of('0') != std::string::npos ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return read.ec == std::errc() ? value : 0.0;
}
