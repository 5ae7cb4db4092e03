#pragma once
// The text properties of a page header (and of a price table's header): the
// four fields "HC|size|style|colour", read and built, and the HTML tags that
// wrap the header. The "Page Header Text" dialog keeps one of these; the page
// engine uses one of its own without any window.
//
// The style is a word such as "norm" or letters: "N" normal, "B" bold, "I"
// italic, "U" underline. The colour is a blue-green-red value in decimal.
#include <wx/string.h>

class HeaderTextProperties
{
public:
    // Field n of a "|"-separated text: n = 0 the text before the first "|"
    // (all of it without one), else the text after the n-th "|" up to the
    // next. Trailing "|" and line feeds are cut; an empty field (also one
    // beyond the last "|") reads " "; an empty text gives "". The result is
    // also kept in m_scratch.
    wxString GetPropertyField(const wxString& text, int n);

    wxString GetTextSize();
    // Also makes the opening and closing tags for that style.
    wxString GetTextStyle();
    wxString GetColorText();
    // The colour field's leading decimal number ("0000FF" reads 0).
    long GetTextColor();

    // "<B>", "<I>", "<U>" as the style holds those letters, then the font tag
    // left open after its colour: the caller adds "\">".
    wxString MakeOpeningTags(const wxString& style, const wxString& propertyText);
    wxString MakeClosingTags(const wxString& style);
    // "rrggbb" in lower case for a blue-green-red value; "" for -1.
    static wxString ColorToHex(long color);
    // Sets and returns "HC|size|style|colour": a negative size is 1, an
    // empty style "Default".
    wxString BuildTextProperties(long size, const wxString& style, long color);

    wxString m_propertyText = "HC|5|norm|0000FF";
    wxString m_openingTags;
    wxString m_closingTags;
    wxString m_scratch;
};
