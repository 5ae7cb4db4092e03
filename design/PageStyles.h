#pragma once
// The eighteen page styles: for each, its slots as absolutely positioned
// layers (id, place, size, stacking order). A formatted page fills the slots
// of its style in the order of the page's entries.
#include <wx/string.h>

namespace pagestyles {

constexpr int kStyleCount = 18;

struct Layer
{
    int id;  // the number in "Layer<id>"
    int left, top, width, height, z;
};

// The number of slots of style 1..18; 0 for any other number.
int SlotCount(int style);
// The layer of a slot; nullptr when the style has no such slot.
const Layer* LayerOf(int style, int slot);
// The layer's start tag ("<div id=...>"), with the three styles' own forms
// (style 1 slot 1 adds "<br>", styles 11 and 12 slot 1 a border).
wxString StartTag(int style, int slot);
// 1..18 when the text is exactly "Style 1".."Style 18", else 0.
int StyleNumber(const wxString& text);
// Styles 1 to 3 put the header layer before the page-number layer; the
// others the page number first.
inline bool HeaderBeforeNumber(int style) { return style >= 1 && style <= 3; }

}  // namespace pagestyles
