/*
 * Works out which tree node the next or previous image step leads to, using only the tree's four
 * moves and leaving the selection to the caller.
 */
#include "viewer/ItemStepping.h"

#include "catalog/ItemRecords.h"

namespace viewer {

NextStep NextImageTarget(const StepTree& tree, StepTree::Node current)
{
    NextStep step;
    if (!current)
        return step;
    const StepTree::Node parent = tree.parent(current);
    const StepTree::Node child = tree.firstChild(current);
    // A first sub-category without items gives a null target here; later sub-categories are not
    // searched.
    if (!parent) {
        // A category: the first item of its first sub-category.
        step.target = child ? tree.firstChild(child) : tree.nextSibling(current);
        return step;
    }
    if (child) {
        step.target = child;
        return step;
    }
    step.target = tree.nextSibling(current);
    if (step.target)
        return step;
    const StepTree::Node next = tree.nextSibling(parent);
    if (!next)
        return step;
    // Recorded before the search for an item, so it names the sub-category entered even when that
    // one is empty and the target becomes its sibling.
    step.subcategory = next;
    step.target = tree.firstChild(next);
    if (!step.target)
        step.target = tree.nextSibling(next);
    return step;
}

PreviousStep PreviousImageTarget(const StepTree& tree, StepTree::Node current)
{
    PreviousStep step;
    if (!current)
        return step;
    if (const StepTree::Node previous = tree.previousSibling(current)) {
        step.node = previous;
        step.previousSibling = true;
        return step;
    }
    const StepTree::Node parent = tree.parent(current);
    step.node = parent ? parent : current;
    return step;
}

wxString GetItemDataPath(const wxString& name)
{
    // "C:\a.jpg" has the mark at position 1 and stays as it is; "a.jpg" becomes "Data\a.jpg".
    return itemrec::ContainsAfter(name, ":\\", 0) ? name : "Data\\" + name;
}

}  // namespace viewer
