#pragma once
// Stepping from item to item in tree order (next and previous image) and
// the item path the zoom commands test. The tree is seen through four
// moves over opaque node handles, so the rules run without a window.
#include <wx/string.h>

#include <functional>

namespace viewer {

// The hints the title band shows when a step finds no title to show.
inline constexpr const char* kNextImageHint =
    "To view the previous item, click on the up arrow on the right side toolbar.";
inline constexpr const char* kPreviousImageHint =
    "To view the next item, click on the up down on the right side toolbar.";

// A tree of categories, sub-categories and items. A null handle is no node;
// a category's parent is null.
struct StepTree
{
    using Node = void*;
    std::function<Node(Node)> parent, firstChild, nextSibling, previousSibling;
};

struct NextStep
{
    // The node to select; null when the step ran out of items.
    StepTree::Node target = nullptr;
    // The sub-category the step moved into when it left the item's own.
    StepTree::Node subcategory = nullptr;
};

// Next image from `current`: a category gives its first sub-category's
// first item (a category without children: the next category); a
// sub-category its first item; an item the next one, else the first item of
// the next sub-category of its category (when that one is empty, the
// sub-category after it); the last item of a category has no next.
NextStep NextImageTarget(const StepTree& tree, StepTree::Node current);

struct PreviousStep
{
    StepTree::Node node = nullptr;
    // False when the step went up to the parent (or stayed on a category):
    // that node is selected, nothing is opened.
    bool previousSibling = false;
};

// Previous image from `current`: its previous sibling, else its parent, a
// category itself.
PreviousStep PreviousImageTarget(const StepTree& tree, StepTree::Node current);

// "Data\" + name, unless the name is a drive path (":\" after its first
// character).
wxString GetItemDataPath(const wxString& name);

}  // namespace viewer
