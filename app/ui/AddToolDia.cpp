/*
 * Shows four check boxes that mirror four integer members and also act on the main frame's tool
 * bars. The caller sets the members before ShowModal, which copies them into the boxes; OK copies
 * the boxes back, and the caller reads the members afterwards. Clicks take a separate path through
 * OnBox straight to the frame, so the bars change before the dialog is closed.
 */
#include "app/ui/AddToolDia.h"

#include "app/ui/MainFrm.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

CAddToolDia::CAddToolDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Advance Toolbars Options")
{
    m_main = new wxCheckBox(this, IDC_MAINBAR, "Display the main toolbar on the top plane");
    m_more = new wxCheckBox(this, IDC_MORETOOLS, "Add more tools");
    m_delete = new wxCheckBox(this, IDC_DELETEBAR, "Add the delete items tool bar");
    m_insert = new wxCheckBox(this, IDC_INSERTBAR, "Add the new document tool bar");

    auto* boxes = new wxBoxSizer(wxVERTICAL);
    for (wxCheckBox* box : {m_main, m_more, m_delete, m_insert})
        boxes->Add(box, 0, wxALL, 5);

    auto* ok = new wxButton(this, wxID_OK, "OK");
    platform::StyleButton(ok, wxART_TICK_MARK, 200, buttontips::kFinish);
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    platform::StyleButton(cancel, wxART_CROSS_MARK, 200, buttontips::kCancel);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(boxes, 1, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    // Check box events travel up to the parent window, so one binding on the dialog serves all
    // four boxes.
    Bind(wxEVT_CHECKBOX, &CAddToolDia::OnBox, this);
}

// Gives nullptr for an id that is not one of the four boxes.
wxCheckBox* CAddToolDia::GetBox(int id) const
{
    switch (id) {
    case IDC_MAINBAR: return m_main;
    case IDC_MORETOOLS: return m_more;
    case IDC_DELETEBAR: return m_delete;
    case IDC_INSERTBAR: return m_insert;
    default: return nullptr;
    }
}

int CAddToolDia::ShowModal()
{
    // Filled on every showing, so members changed after construction still reach the boxes.
    TransferDataToWindow();
    return wxDialog::ShowModal();
}

// SetValue sends no check box event, so filling the boxes does not run OnBox or touch the bars.
// The member names differ from the box names: m_more goes with m_bToolInsert, and m_insert with
// m_bToolDoc.
bool CAddToolDia::TransferDataToWindow()
{
    m_main->SetValue(m_bMainBar != 0);
    m_more->SetValue(m_bToolInsert != 0);
    m_delete->SetValue(m_bToolDel != 0);
    m_insert->SetValue(m_bToolDoc != 0);
    return true;
}

// wxDialog calls this for OK but not for Cancel, which is why Cancel leaves the members alone. The
// pairs must match those in TransferDataToWindow.
bool CAddToolDia::TransferDataFromWindow()
{
    m_bMainBar = m_main->GetValue();
    m_bToolInsert = m_more->GetValue();
    m_bToolDel = m_delete->GetValue();
    m_bToolDoc = m_insert->GetValue();
    return true;
}

void CAddToolDia::OnBox(wxCommandEvent& event)
{
    // Without a main frame there are no bars to act on, and the boxes only record the choice.
    if (!g_pMainFrame)
        return;
    switch (event.GetId()) {
    // The main bar is told the box's new state; the other three calls pass only the bar.
    case IDC_MAINBAR: g_pMainFrame->DockMainBar(event.IsChecked()); break;
    case IDC_MORETOOLS: g_pMainFrame->ToggleToolBar(g_pMoreToolsBar); break;
    case IDC_DELETEBAR: g_pMainFrame->ToggleToolBar(g_pDeleteItemsBar); break;
    case IDC_INSERTBAR: g_pMainFrame->ToggleToolBar(g_pInsertItemsBar); break;
    default: break;
    }
}
