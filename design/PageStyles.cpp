/*
 * Holds the fixed pixel layout of the page styles and turns one slot of a style into the opening
 * tag of an absolutely positioned HTML layer. StyleNumber converts a style name into the number
 * the other functions take, with 0 for a name it does not accept. SlotCount checks the style's
 * range, LayerOf adds the check of the slot, and StartTag builds on LayerOf, so a style or slot
 * that does not exist ends in an empty text and not in an access outside the table.
 */
#include "design/PageStyles.h"

#include <array>
#include <vector>

namespace pagestyles {

namespace {

using Slots = std::vector<Layer>;

const std::array<Slots, kStyleCount>& Styles()
{
    // Built on the first call and kept until the program ends, so the pointers LayerOf hands out
    // stay valid. The position in the outer list is the style number less one, and in the inner
    // list the slot number less one. The id inside an entry need not match its slot, so reordering
    // entries changes which slot gets which place.
    static const std::array<Slots, kStyleCount> styles = {{
        {{1, 7, 38, 661, 271, 1}, {2, 6, 340, 661, 217, 2}},
        {{1, 4, 35, 350, 370, 1}, {2, 358, 35, 350, 371, 2}, {3, 5, 411, 349, 394, 3}, {4, 358, 411, 350, 393, 4}},
        {{1, 9, 38, 675, 354, 1}, {2, 9, 400, 223, 369, 2}, {3, 239, 400, 228, 369, 3}, {4, 472, 400, 211, 369, 4}},
        {{1, 4, 34, 186, 379, 1}, {2, 195, 34, 192, 380, 2}, {3, 391, 34, 187, 382, 3}, {4, 3, 425, 576, 469, 4}},
        {{1, 6, 32, 643, 497, 1}, {2, 6, 536, 305, 368, 2}, {3, 317, 536, 333, 369, 3}},
        {{1, 3, 33, 285, 668, 1}, {2, 293, 33, 281, 669, 2}},
        {{1, 3, 34, 570, 238, 1}, {2, 3, 276, 572, 282, 2}, {3, 3, 583, 571, 285, 3}},
        // The tall left column is the fourth layer.
        {{4, 5, 35, 277, 813, 4}, {1, 285, 35, 290, 237, 1}, {2, 285, 279, 290, 279, 2}, {3, 285, 563, 290, 284, 3}},
        {{1, 2, 34, 581, 237, 1},
         {2, 2, 275, 581, 236, 2},
         {3, 3, 614, 284, 284, 3},
         {4, 290, 514, 292, 141, 4},
         {5, 289, 659, 293, 140, 5}},
        {{1, 1, 32, 576, 192, 1}, {2, 2, 227, 574, 189, 2}, {3, 2, 419, 574, 193, 3}, {4, 2, 617, 576, 184, 4}},
        {{1, 2, 23, 576, 191, 1},
         {2, 1, 219, 579, 182, 2},
         {3, 2, 417, 578, 186, 3},
         {4, 4, 609, 282, 192, 4},
         {5, 291, 609, 288, 194, 5}},
        {{1, 5, 35, 572, 276, 1}, {2, 3, 319, 575, 286, 2}, {3, 3, 611, 282, 186, 3}, {4, 288, 611, 290, 187, 4}},
        {{1, 3, 33, 621, 188, 1},
         {2, 2, 215, 622, 188, 2},
         {3, 2, 417, 283, 185, 3},
         {4, 290, 417, 333, 186, 4},
         {5, 2, 608, 284, 189, 5},
         {6, 289, 608, 333, 189, 6}},
        {{1, 3, 33, 574, 188, 1},
         {2, 1, 224, 577, 189, 2},
         {3, 0, 418, 189, 289, 3},
         {4, 193, 418, 189, 143, 4},
         {5, 192, 563, 190, 144, 5},
         {6, 385, 416, 193, 291, 6}},
        {{1, 2, 32, 574, 239, 1},
         {2, 2, 275, 282, 244, 2},
         {3, 288, 275, 288, 127, 3},
         {4, 287, 405, 289, 114, 4},
         {5, 2, 523, 574, 273, 5}},
        {{1, 2, 32, 285, 189, 1},
         {2, 288, 32, 289, 191, 2},
         {3, 2, 225, 282, 188, 3},
         {4, 287, 225, 290, 188, 4},
         {5, 3, 416, 282, 191, 5},
         {6, 288, 416, 290, 192, 6},
         {7, 4, 611, 281, 192, 7},
         {8, 288, 611, 289, 192, 8}},
        {{1, 1, 32, 190, 190, 1},
         {2, 194, 32, 196, 190, 2},
         {3, 394, 32, 197, 190, 3},
         {4, 1, 214, 189, 189, 4},
         {5, 193, 214, 199, 189, 5},
         {6, 396, 214, 197, 188, 6},
         {7, 1, 405, 189, 190, 7},
         {8, 193, 405, 201, 190, 8},
         {9, 397, 405, 199, 190, 9},
         {10, 1, 609, 190, 187, 10},
         {11, 194, 609, 200, 186, 11},
         {12, 397, 609, 199, 187, 12}},
        // The third and fourth places both carry the fourth layer's id.
        {{1, 1, 32, 575, 239, 1}, {2, 2, 274, 574, 237, 2}, {4, 1, 517, 286, 281, 4}, {4, 291, 517, 286, 281, 4}},
    }};
    return styles;
}

}  // namespace

int SlotCount(int style)
{
    // Answering 0 here also protects LayerOf: every slot from 1 up is then too large, and it
    // returns before it indexes the table.
    if (style < 1 || style > kStyleCount)
        return 0;
    return static_cast<int>(Styles()[style - 1].size());
}

const Layer* LayerOf(int style, int slot)
{
    if (slot < 1 || slot > SlotCount(style))
        return nullptr;
    return &Styles()[style - 1][slot - 1];
}

wxString StartTag(int style, int slot)
{
    const Layer* l = LayerOf(style, slot);
    if (!l)
        return wxString();
    // Opens the layer only; the closing tag is left to the caller. Style 2, slot 2 gives id Layer2
    // with left 358, top 35, width 350 and height 371.
    wxString tag = wxString::Format("<div id=\"Layer%d\" style=\"position:absolute; left:%dpx; top:%dpx; width:%dpx; "
                                    "height:%dpx; ",
                                    l->id, l->left, l->top, l->width, l->height);
    if (style == 12 && slot == 1)
        tag << "border-width:3px; border-color:cyan; border-style:ridge; ";
    tag << wxString::Format("z-index:%d", l->z);
    // The z-index is written without a semicolon, so what follows it has to begin with one. The
    // border of style 12 goes in before it and therefore ends with one.
    if (style == 11 && slot == 1)
        tag << "; border: 5px none #0000FF";
    tag << "\">";
    // Added after the opening tag is complete, so the line break is the first content of the
    // layer.
    if (style == 1 && slot == 1)
        tag << "<br>";
    return tag;
}

int StyleNumber(const wxString& text)
{
    // "Style " and one or two digits without a leading zero, nothing more.
    static const wxString word = "Style ";
    // The word has six characters, so a length of 7 or 8 leaves room for one or two digits.
    if (!text.StartsWith(word) || text.length() < 7 || text.length() > 8)
        return 0;
    int style = 0;
    for (size_t i = word.length(); i < text.length(); ++i) {
        // A zero is refused only as the first digit: "Style 10" passes, "Style 0" and "Style 07"
        // do not.
        if (!wxIsdigit(text[i]) || (i == word.length() && text[i] == '0'))
            return 0;
        style = style * 10 + (text[i] - '0');
    }
    // Two digits can spell a number beyond the last style, which gives 0 just like a malformed
    // name.
    return style <= kStyleCount ? style : 0;
}

}  // namespace pagestyles
