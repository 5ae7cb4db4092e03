#pragma once
// What the item and category dialogs share beyond the dialog kit.
class wxListBox;

namespace itemdialog {

// Appends the categories of the open catalog's custom folders that the list
// does not hold yet: a name counts as listed when a line begins with it, in
// any letter case.
void AppendCustomCategories(wxListBox* list);

}  // namespace itemdialog
