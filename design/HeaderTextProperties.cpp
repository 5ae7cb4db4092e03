/*
 * Reads and builds the "|"-separated property text and derives the header's HTML tags from it. The
 * getters go through GetPropertyField, which overwrites m_scratch on each call. GetTextStyle also
 * refreshes m_openingTags and m_closingTags, so call it after m_propertyText changes and before
 * the tags are used.
 */
#include "design/HeaderTextProperties.h"

#include "pages/PageText.h"

wxString HeaderTextProperties::GetPropertyField(const wxString& text, int n)
{
    m_scratch.clear();
    if (text.empty())
        return m_scratch;
    size_t start = 0;
    bool beyond = false;
    // Each pass moves start behind the next bar. In "HC|5|norm|0000FF" field 2 moves it to 3 and
    // then to 5, and the text up to the bar at 9 is "norm".
    for (int i = 0; i < n && !beyond; ++i) {
        const size_t bar = text.find('|', start);
        if (bar == wxString::npos)
            beyond = true;
        else
            start = bar + 1;
    }
    if (!beyond) {
        size_t end = text.find('|', start);
        if (end == wxString::npos)
            end = text.length();
        // This matters for a last field that carries a line end: "255\r\n" reads "255".
        while (end > start && (text[end - 1] == '|' || text[end - 1] == '\n' || text[end - 1] == '\r'))
            --end;
        m_scratch = text.substr(start, end - start);
    }
    if (m_scratch.empty())
        m_scratch = " ";
    return m_scratch;
}

wxString HeaderTextProperties::GetTextSize() { return GetPropertyField(m_propertyText, 1); }

wxString HeaderTextProperties::GetTextStyle()
{
    const wxString style = GetPropertyField(m_propertyText, 2);
    m_openingTags = MakeOpeningTags(style, m_propertyText);
    m_closingTags = MakeClosingTags(style);
    // Making the opening tags reads the size field and so overwrites m_scratch; the style is put
    // back here.
    m_scratch = style;
    return style;
}

wxString HeaderTextProperties::GetColorText() { return GetPropertyField(m_propertyText, 3); }

long HeaderTextProperties::GetTextColor()
{
    const wxString text = GetColorText();
    return std::wcstol(text.wc_str(), nullptr, 10);
}

wxString HeaderTextProperties::MakeOpeningTags(const wxString& style, const wxString& propertyText)
{
    wxString tags;
    // The letters are matched in upper case, so "norm" and "Default" give no style tags.
    if (style.Contains("B"))
        tags << "<B>";
    if (style.Contains("I"))
        tags << "<I>";
    if (style.Contains("U"))
        tags << "<U>";
    const wxString size = GetPropertyField(propertyText, 1);
    tags << "<FONT FACE=\"Arial\"" << " Size=" << size << " color=\"";
    if (propertyText.Contains("HC"))
        tags << ColorToHex(GetTextColor());
    return tags;
}

wxString HeaderTextProperties::MakeClosingTags(const wxString& style)
{
    // The tags close in the reverse order of MakeOpeningTags, which keeps them properly nested.
    wxString tags = "</FONT>";
    if (style.Contains("U"))
        tags << "</U>";
    if (style.Contains("I"))
        tags << "</I>";
    if (style.Contains("B"))
        tags << "</B>";
    return tags;
}

wxString HeaderTextProperties::ColorToHex(long color)
{
    // The page colour text without its "#".
    return color == -1 ? wxString() : pages::ColorToHtml(color).Mid(1);
}

wxString HeaderTextProperties::BuildTextProperties(long size, const wxString& style, long color)
{
    // A size of -1, an empty style and colour 255 give "HC|1|Default|255"; a size of 0 is kept.
    m_propertyText = wxString::Format("HC|%ld|", size < 0 ? 1L : size) + (style.empty() ? wxString("Default") : style) +
                     wxString::Format("|%ld", color);
    return m_propertyText;
}
