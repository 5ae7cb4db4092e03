/*
 * Treats record lines as plain text: finds the line a tree node stands for, swaps a line's last
 * field, and turns typed text into a web address fit to open. The functions share no state.
 */
#include "items/ItemLabels.h"

#include "catalog/ItemRecords.h"
#include "platform/PathUtil.h"

namespace itemlabel {

int FindLabelLine(const StringList& records, const wxString& category, const wxString& subcategory,
                  const wxString& nodeText)
{
    if (nodeText.empty())
        return -1;
    wxString prefix;
    // The closing TAB makes the sub-category match in full: "Coins" does not pick a line of "Coins
    // Old".
    prefix << category << '\t' << subcategory << '\t';
    if (platform::IsAbsolutePath(nodeText))
        return itemrec::FindLine(records, prefix + nodeText);
    for (size_t i = 0; i < records.size(); ++i) {
        const wxString& line = records[i];
        if (line.find(prefix) == wxString::npos)
            continue;
        const size_t first = line.find(nodeText);
        if (first != wxString::npos && first > 12)
            return static_cast<int>(i);
    }
    return -1;
}

wxString ReplaceLabel(const wxString& line, const wxString& label)
{
    wxString body = line;
    if (body.EndsWith("\n"))
        body.RemoveLast();
    const size_t tab = body.rfind('\t');
    // A line without any TAB has no head, so the label replaces all of it.
    const wxString head = tab == wxString::npos ? wxString() : body.Left(tab + 1);
    return head + itemrec::CleanField(label) + "\n";
}

UrlCheck CheckUrl(const wxString& url, wxString& fullUrl)
{
    fullUrl.clear();
    if (url.empty())
        return UrlCheck::Blank;
    wxString address = url;
    const wxString typed = url.Lower();
    if (!typed.Contains("http://") && !typed.Contains("https://"))
        address = "http://" + address;
    if (address.length() < 8)
        return UrlCheck::Bad;
    const size_t dot = address.find('.', 1);
    if (dot == wxString::npos)
        return UrlCheck::Bad;
    const wxString lower = address.Lower();
    if (!lower.StartsWith("http://") && !lower.StartsWith("https://"))
        return UrlCheck::Bad;
    fullUrl = address;
    return UrlCheck::Good;
}

}  // namespace itemlabel
