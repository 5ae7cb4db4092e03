#pragma once
// The preview pane's rules for the program's own link names inside preview
// pages and for page titles that name a picture. The creator's rules are the
// default; the viewer hands the pane its own table.
#include <wx/string.h>

#include <vector>

enum class PaneLink
{
    None,      // an ordinary navigation
    ZoomIn,
    ZoomOut,
    AddOne,    // "@@@1" or "addcart": one piece into the cart
    AddTwo,    // "@@@2" or "addcart2"
    Change,    // edit the item
    PageIndex, // the catalog page the page list points at
    FirstPage,
    NextPage,
    PrevPage,
    LastPage,
};

struct PaneLinkRule
{
    const char* name;
    // The name counts when found at this position of the address or later.
    int minPos;
    PaneLink link;
};

struct PaneRules
{
    // Tested in order; the first that matches wins.
    std::vector<PaneLinkRule> links;
    // Page titles that are never acted on (the program's own pages).
    std::vector<wxString> ignoredTitles;
    // Texts that mark a title (or a followed link) as a picture.
    std::vector<const char*> pictureTypes;
};

// The creator's preview pane: its link names, ignored titles and picture kinds.
const PaneRules& CreatorPaneRules();

// Classifies an address the pane is about to navigate to. The first rule that
// matches wins; a name counts only at or past its minimum position, since the
// page links are relative and arrive behind the page's folder. Names are
// looked for from position `from` on (the folder of the pages may hold one).
PaneLink ClassifyPaneLink(const wxString& address, const PaneRules& rules = CreatorPaneRules(),
                          size_t from = 0);

// True when the text holds one of the rules' picture kinds at position 2 or
// later.
bool NamesPaneRulePicture(const wxString& text, const PaneRules& rules);

enum class PaneTitle
{
    Ignore,       // a preview page's own title, or nothing to do
    OpenPicture,  // a picture shown on its own: go back, open it as an item
    LeaveChanged, // the page reached after a "Change" link: go back
};

PaneTitle ClassifyPaneTitle(const wxString& title, bool changePending,
                            const PaneRules& rules = CreatorPaneRules());
