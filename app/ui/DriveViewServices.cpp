// Least forms of operations that the page, page-design and item-dialog
// subsystems own. The tree commands call them; each is replaced by the full
// operation when its subsystem is built.
#include "app/ui/DriveView.h"

void CDriveView::OpenItem(const wxTreeItemId&) {}

void CDriveView::OnViewPageThumbnail() {}

void CDriveView::ShowItemPage(const wxString& path, const wxString& description, const wxString& keywords)
{
    m_shownItemPath = path;
    m_pageDescription = description;
    m_pageKeywords = keywords;
}

wxString CDriveView::RenamePageListItem(const wxString& oldKey, const wxString& newKey)
{
    for (wxString& line : m_catalog.m_pageList) {
        size_t at = line.find(oldKey);
        if (at == wxString::npos)
            continue;
        wxString rest;
        size_t tab = line.find('\t', at + oldKey.length());
        if (tab != wxString::npos)
            rest = line.substr(tab + 1);
        line = line.Left(6) + "   " + newKey + rest;
        break;
    }
    return wxString();
}

// The destination choice needs the item selection dialog; until it exists
// the move is cancelled.
int CDriveView::ChooseMoveTarget(const wxString&) { return 0; }
