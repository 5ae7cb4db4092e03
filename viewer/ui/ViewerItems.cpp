// The viewer's item commands beyond opening: zoom, stepping to the next and
// the previous item, the introduction page and the company pages.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/CompanyPage.h"
#include "pages/ItemPreviewPage.h"
#include "pages/ui/HTImage.h"
#include "viewer/IntroPage.h"
#include "viewer/ItemLookup.h"
#include "viewer/ItemOpening.h"
#include "viewer/ItemStepping.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

namespace {

viewer::StepTree StepTreeOf(wxTreeCtrlBase* tree)
{
    auto id = [](const wxTreeItemId& node) -> void* { return node.IsOk() ? node.GetID() : nullptr; };
    viewer::StepTree steps;
    steps.parent = [tree, id](void* node) -> void* {
        const wxTreeItemId parent = tree->GetItemParent(wxTreeItemId(node));
        // The hidden root is no category's parent.
        return parent == tree->GetRootItem() ? nullptr : id(parent);
    };
    steps.firstChild = [tree, id](void* node) {
        wxTreeItemIdValue cookie;
        return id(tree->GetFirstChild(wxTreeItemId(node), cookie));
    };
    steps.nextSibling = [tree, id](void* node) { return id(tree->GetNextSibling(wxTreeItemId(node))); };
    steps.previousSibling = [tree, id](void* node) { return id(tree->GetPrevSibling(wxTreeItemId(node))); };
    return steps;
}

}  // namespace

void CViewerFrame::ZoomStep(bool zoomIn)
{
    if (!m_tree->FirstCategoryNode().IsOk())
        return;
    if (zoomIn)
        pages::ZoomInStep(m_pages->m_view);
    else
        pages::ZoomOutStep(m_pages->m_view);
    const wxTreeItemId item = m_tree->CurrentItem();
    if (!item.IsOk())
        return;
    wxString stored = m_tree->NodeFileName(item);
    if (stored.empty())
        stored = m_tree->GetItemText(item);
    // Only a picture item's page is written again; for any other item the
    // factor and size change alone.
    if (viewer::ClassifyItemFile(viewer::GetItemDataPath(stored)) == viewer::OpenClass::Picture)
        m_pages->WriteItemPage();
}

void CViewerFrame::OnZoomIn() { ZoomStep(true); }
void CViewerFrame::OnZoomOut() { ZoomStep(false); }

void CViewerFrame::SelectAndOpen(const wxTreeItemId& node, bool open)
{
    m_tree->EnsureVisible(node);
    if (m_tree->GetSelection() == node) {
        // No change of selection: nothing opens by itself.
        m_tree->SetCurrentItem(node);
        if (open && !m_tree->ItemHasChildren(node))
            OnOpenItem();
        return;
    }
    // The selection opens a node without children, once; a category or
    // sub-category is only selected.
    m_selectingOnly = !open;
    m_tree->SelectItem(node);
    m_selectingOnly = false;
}

void CViewerFrame::OnNextImage()
{
    wxTreeItemId current = m_tree->CurrentItem();
    if (!current.IsOk())
        current = m_tree->FirstCategoryNode();
    if (!current.IsOk())
        return;
    const bool untitled = m_tree->ItemTitle().empty();
    const viewer::NextStep step = viewer::NextImageTarget(StepTreeOf(m_tree), current.GetID());
    const wxTreeItemId target(step.target);
    m_tree->SetCurrentItem(target);
    if (!target.IsOk())
        return;
    if (untitled)
        m_stepHint = viewer::kNextImageHint;
    SelectAndOpen(target, true);
    m_stepHint.clear();
}

void CViewerFrame::OnPreviousImage()
{
    const wxTreeItemId current = m_tree->CurrentItem();
    if (!m_tree->FirstCategoryNode().IsOk() || !current.IsOk())
        return;
    if (m_tree->ItemTitle().empty())
        m_stepHint = viewer::kPreviousImageHint;
    const viewer::PreviousStep step = viewer::PreviousImageTarget(StepTreeOf(m_tree), current.GetID());
    SelectAndOpen(wxTreeItemId(step.node), step.previousSibling);
    m_stepHint.clear();
}

void CViewerFrame::SelectItemForFile(const wxString& file)
{
    // The handles follow the item lines that have a node, in their order.
    const wxString stored = viewer::StoredItemPath(m_state.catalogFolder, file);
    const std::vector<wxTreeItemId>& handles = m_tree->ItemHandles();
    size_t handle = 0;
    for (const wxString& line : m_catalog.m_itemRecords) {
        const wxString path = viewer::StripDataPrefix(viewer::RecordPathField(line));
        if (viewer::RecordField(line, 0).empty() || viewer::RecordField(line, 1).empty() || path.empty())
            continue;
        if (handle >= handles.size())
            return;
        if (path.CmpNoCase(stored) == 0) {
            SelectAndOpen(handles[handle], false);
            return;
        }
        ++handle;
    }
}

void CViewerFrame::OnIntroductionPage()
{
    m_pages->m_view.displayKind = "PICTURE";
    const wxString intro = m_options.titleScreen;
    if (intro.empty())
        return;
    if (viewer::IsTitleScreen(intro)) {
        // A name that would leave the catalog shows nothing.
        const wxString file = viewer::TitleScreenFile(m_state.catalogFolder, intro);
        if (file.empty())
            return;
        m_pages->m_titleScreenPath = file;
        m_pages->m_hasTitleScreen = true;
        // The pane runs no script of a title screen.
        m_pages->ShowFile(file);
        return;
    }
    const wxString picture = viewer::IntroPictureFile(m_state.catalogFolder, intro);
    if (picture.empty())
        return;
    m_pages->WritePicturePage(picture);
    m_pages->m_introPageShown = true;
}

void CViewerFrame::ShowCompanyPage(int kind, const wxString& title, const wxString& text)
{
    const wxString stored = pages::CompanyBackground(m_catalog.m_settingsRecords, pages::CompanyPageKind(kind));
    if (stored.empty()) {
        // Without a background About Us names the catalog; the return
        // policy does nothing.
        if (kind == pages::kAboutUsPage)
            CAlertDialog::Show("The " + m_catalog.m_companyInfo[0] + " E-Catalog.\n");
        return;
    }
    const wxString background = viewer::CompanyBackgroundFile(m_state.catalogFolder, stored);
    m_pages->WriteListPage(pages::CompanyPageText(background, title, text));
}

void CViewerFrame::OnAboutUs()
{
    ShowCompanyPage(pages::kAboutUsPage, m_catalog.m_aboutUsTitle, m_catalog.m_aboutUsText);
}

void CViewerFrame::OnReturnPolicy()
{
    ShowCompanyPage(pages::kReturnPolicyPage, m_catalog.m_returnPolicyTitle, m_catalog.m_returnPolicyText);
}
