#include "pages/PaneLinks.h"

PaneLink ClassifyPaneLink(const wxString& address)
{
    struct Rule { const char* name; int minPos; PaneLink link; };
    // "addcart2" before "addcart", which it contains.
    static const Rule rules[] = {
        {"ZoomIn", 2, PaneLink::ZoomIn},   {"ZoomOut", 2, PaneLink::ZoomOut},
        {"@@@1", 1, PaneLink::AddOne},     {"@@@2", 1, PaneLink::AddTwo},
        {"addcart2", 2, PaneLink::AddTwo}, {"addcart", 2, PaneLink::AddOne},
        {"Change", 2, PaneLink::Change},
    };
    for (const Rule& r : rules)
        if (address.Find(r.name) >= r.minPos)
            return r.link;
    return PaneLink::None;
}

PaneTitle ClassifyPaneTitle(const wxString& title, bool changePending)
{
    if (title == "htmView.html" || title == "ltest")
        return PaneTitle::Ignore;
    for (const char* ext : {".bmp", ".jpg", ".gif", ".tif", ".JPG", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"})
        if (title.Find(ext) >= 2)
            return PaneTitle::OpenPicture;
    return changePending ? PaneTitle::LeaveChanged : PaneTitle::Ignore;
}
