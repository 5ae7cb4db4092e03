#pragma once
// The "Delete Item?" confirmation asked before the selected item is removed;
// true when the user confirmed.
bool ConfirmDelete();
