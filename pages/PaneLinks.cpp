/*
 * Sorts preview pane addresses and page titles into actions by searching them for the texts of a
 * rule table. Both classifiers take their texts from the same PaneRules, so another table changes
 * links and titles together.
 */
#include "pages/PaneLinks.h"

#include <algorithm>

const PaneRules& CreatorPaneRules()
{
    // "addcart2" before "addcart", which it contains.
    static const PaneRules rules{
        {
            {"ZoomIn", 2, PaneLink::ZoomIn},   {"ZoomOut", 2, PaneLink::ZoomOut},
            {"@@@1", 1, PaneLink::AddOne},     {"@@@2", 1, PaneLink::AddTwo},
            {"addcart2", 2, PaneLink::AddTwo}, {"addcart", 2, PaneLink::AddOne},
            {"Change", 2, PaneLink::Change},
        },
        {"htmView.html", "ltest"},
        {".bmp", ".jpg", ".gif", ".tif", ".JPG", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"},
    };
    return rules;
}

PaneLink ClassifyPaneLink(const wxString& address, const PaneRules& rules, size_t from)
{
    for (const PaneLinkRule& r : rules.links) {
        // The position found counts from the start of the address, not from `from`, and so does
        // minPos.
        const size_t at = address.find(r.name, from);
        if (at != wxString::npos && at >= static_cast<size_t>(r.minPos))
            return r.link;
    }
    return PaneLink::None;
}

bool NamesPaneRulePicture(const wxString& text, const PaneRules& rules)
{
    for (const char* type : rules.pictureTypes)
        if (text.Find(type) >= 2)
            return true;
    return false;
}

PaneTitle ClassifyPaneTitle(const wxString& title, bool changePending, const PaneRules& rules)
{
    // Ignored titles must match as a whole, and they win over the picture test and a pending
    // change.
    if (std::find(rules.ignoredTitles.begin(), rules.ignoredTitles.end(), title) != rules.ignoredTitles.end())
        return PaneTitle::Ignore;
    if (NamesPaneRulePicture(title, rules))
        return PaneTitle::OpenPicture;
    return changePending ? PaneTitle::LeaveChanged : PaneTitle::Ignore;
}
