#pragma once
// The preview pane's rules for the program's own link names inside preview
// pages and for page titles that name a picture.
#include <wx/string.h>

enum class PaneLink
{
    None,      // an ordinary navigation
    ZoomIn,
    ZoomOut,
    AddOne,    // "@@@1" or "addcart": one piece into the cart
    AddTwo,    // "@@@2" or "addcart2"
    Change,    // edit the item
};

// Classifies an address the pane is about to navigate to. The first rule that
// matches wins; a name counts only at or past its minimum position, since the
// page links are relative and arrive behind the page's folder.
PaneLink ClassifyPaneLink(const wxString& address);

enum class PaneTitle
{
    Ignore,       // a preview page's own title, or nothing to do
    OpenPicture,  // a picture shown on its own: go back, open it as an item
    LeaveChanged, // the page reached after a "Change" link: go back
};

PaneTitle ClassifyPaneTitle(const wxString& title, bool changePending);
