/*
 * Joins three pages in one sheet and fills them as late as it can: the general page when the sheet
 * is shown, the other two when first opened. OK reads back only pages that were filled, so one the
 * user did not open keeps its members as they were.
 */
#include "items/ui/CPGSheet.h"

#include "items/ItemSheetHost.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/PGeneralCataPage.h"
#include "platform/ui/DialogKit.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

CPGSheet::CPGSheet(const wxString& caption, wxWindow* parent, int startPage, RecordList& records)
    : m_startPage(startPage)
{
    // The book control that is parent to the pages exists only after Create, so the pages are made
    // after it.
    Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_generalPage = new CPEditDia(GetBookCtrl());
    m_catalogPage = new PGeneralCataPage(GetBookCtrl(), records);
    m_stylePage = new DisplayStyle(GetBookCtrl(), records);
    GetBookCtrl()->AddPage(m_generalPage, "General Information", true);
    GetBookCtrl()->AddPage(m_catalogPage, "Catalog Information", false);
    GetBookCtrl()->AddPage(m_stylePage, "Display Style", false);
    GetInnerSizer()->Insert(0,
                            new platform::DialogHeader(this, "Item Information Sheet",
                                                       "Enter detail information about this item or picture below. "
                                                       "If you are creating a catalog, enter catalog information.",
                                                       platform::kHeaderSheet),
                            0, wxEXPAND | wxBOTTOM, 4);
    CreateButtons(wxOK | wxCANCEL);
    LayoutDialog();

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (AcceptOK())
            EndModal(wxID_OK);
    }, wxID_OK);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
        // Page changes before OnInitDialog fill nothing, which leaves the caller time to set
        // m_fieldPrefixes and the page members.
        if (m_bInitialised)
            InitialisePage(e.GetSelection());
        e.Skip();
    });
}

void CPGSheet::OnInitDialog()
{
    // Both the init event and AcceptOK come here; a second run would reload the controls over what
    // the user typed.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    m_generalPage->OnInitDialog();
    // Read after the general page is filled, because that step can set the host's start page to 0.
    const int page = g_pItemSheetHost ? g_pItemSheetHost->ItemSheetStartPage() : m_startPage;
    ShowPage(page);
}

void CPGSheet::ShowPage(int index)
{
    // ChangeSelection sends no page-changed event, so the page has to be filled here. An index out
    // of range leaves the current page active.
    InitialisePage(index);
    if (index >= 0 && index < static_cast<int>(GetBookCtrl()->GetPageCount()))
        GetBookCtrl()->ChangeSelection(static_cast<size_t>(index));
}

bool CPGSheet::AcceptOK()
{
    // If the sheet was not shown, this loads the general page first; otherwise its OnOK would copy
    // empty controls over the members.
    OnInitDialog();
    m_generalPage->OnOK();
    if (m_catalogPage->IsInitialised())
        m_catalogPage->DoDataExchange(false);
    if (m_stylePage->IsInitialised())
        m_stylePage->OnOK();
    return true;
}

void CPGSheet::InitialisePage(int index)
{
    // Page 0 needs no case here, as OnInitDialog fills it.
    if (index == 1 && !m_catalogPage->IsInitialised())
        m_catalogPage->OnInitDialog(m_fieldPrefixes);
    else if (index == 2 && !m_stylePage->IsInitialised())
        m_stylePage->OnInitDialog();
}
