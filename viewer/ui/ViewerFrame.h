#pragma once
// The viewer's main window: the category tree of the catalog read from a
// published copy, and the file commands.
#include "catalog/Catalog.h"
#include "viewer/PublishedCatalog.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

class CViewerFrame : public wxFrame
{
public:
    // Command numbers of the file menu.
    enum { ID_FILE_OPEN = 57601, ID_OPEN_ALSO = 32781, ID_MERGE_ITEM_LISTS = 42781 };
    // The tree takes at most this many item nodes into its handle table.
    static constexpr size_t kMaxItemHandles = 5000;

    // startFolder: the native folder whose copy is read at start.
    explicit CViewerFrame(const wxString& startFolder);

    // Reads a copy and rebuilds the tree; false (after telling the user)
    // when the file could not be read.
    bool ReadCatalog(const wxString& nativePath);

    wxTreeCtrl* Tree() const { return m_tree; }
    const catalog::Catalog& Catalog() const { return m_catalog; }
    const viewer::CopyState& State() const { return m_state; }
    const wxString& StartFolder() const { return m_startFolder; }
    const wxString& CatalogFile() const { return m_catalogFile; }
    size_t ItemHandleCount() const { return m_itemHandles.size(); }

private:
    void BuildTree();
    void OnFileOpen();

    catalog::Catalog m_catalog;
    catalog::PublishOptions m_options;
    viewer::CopyState m_state;
    wxTreeCtrl* m_tree = nullptr;
    std::vector<wxTreeItemId> m_itemHandles;
    wxString m_startFolder;
    wxString m_catalogFile;
    wxString m_catalogPath;
};
