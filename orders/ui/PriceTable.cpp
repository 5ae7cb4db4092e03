/*
 * Shows an item's price rows in a grid, either for setting them up or, with m_shopping, for
 * entering quantities to buy. The caller fills the public fields and then calls ShowModal, where
 * OnInitDialog builds the model and lays out the columns from it. The grid asks for texts and
 * colours through OnGridNotify and sends edits back the same way, so the model holds the data and
 * the grid just displays it. OnOK copies the model's result, flags and the window size into the
 * fields the caller reads afterwards.
 */
#include "orders/ui/PriceTable.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "design/ui/PageHeaderDia.h"
#include "items/PGeneralCata.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const char* const kTitleKey = "TabTitle";
constexpr int kRememberedSide = 50;
} // namespace

const wxString CPriceTable::kTableFull = "You can not add more than 20 line items in a table.";

CPriceTable::CPriceTable(RecordList& records, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Price Table", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_records(&records)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_grid = new CVirtualGridCtrl(this, IDC_GRID, wxDefaultPosition, FromDIP(wxSize(480, 260)));
    m_grid->SetOwner(this);
    top->Add(m_grid, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    m_hint = new wxStaticText(this, IDC_HINT, "Click on a cell to edit then press the Enter key to confirm changes.");
    top->Add(m_hint, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);

    // Table Title keeps to the left edge; the others follow the right one.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_tableTitle = new wxButton(this, IDC_TABLE_TITLE, "Table Title");
    row->Add(m_tableTitle, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    m_addLine = new wxButton(this, IDC_ADD_LINE, "Add Line Item");
    row->Add(m_addLine, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    row->Add(platform::CreateButtonRow(
                 this, {{wxID_OK, "Save and Exit", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                        {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}}),
             0, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    SetSizerAndFit(top);
    // The opening size is the smallest.
    SetMinSize(GetSize());
    platform::EscapeCancels(this);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddLineItem(); }, IDC_ADD_LINE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTableTitle(); }, IDC_TABLE_TITLE);
}

CPriceTable::~CPriceTable()
{
    // The grid asks its owner while it goes; the owner goes first.
    if (m_grid)
        m_grid->SetOwner(nullptr);
}

int CPriceTable::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CPriceTable::OnInitDialog()
{
    // The model takes its input here, so headings, types, rows and limits must be set before
    // ShowModal; later changes to them do not reach it.
    m_table = std::make_unique<orders::PriceTableModel>(m_headings, m_types, m_shopping, m_rowsText, m_limits);
    if (auto* ok = FindWindow(wxID_OK))
        ok->SetLabel(m_okCaption);
    m_hint->Show(m_showHintAndTitle);
    m_tableTitle->Show(m_showHintAndTitle);
    m_rowsText.clear();
    m_rowCount = 0;
    const int n = m_table->ColumnCount();
    if (n < 1)
        return;
    if (m_shopping)
        SetTitle("Shopping Cart Item Selection");

    // The data columns go in first, so grid column i is model column i. Quantity and Ext. Price
    // are appended after them and must land on the indexes the model reports: with three headings,
    // Quantity becomes column 3. When shopping, these data columns are locked and skipped by Tab.
    for (int i = 0; i < n; ++i) {
        m_grid->AddColumn(wxString(), 90, 1);
        CGridColumn* column = m_grid->GetColumn(i);
        column->SetTabStop(true);
        if (m_shopping) {
            column->SetReadOnly(true);
            column->SetAllowClick(false);
            column->SetTabStop(false);
        }
    }
    m_titleSection = m_grid->GetHeader().GetSections().GetSection(0);
    m_titleSection->SetAlignment(2);
    PGeneralCata page(*m_records);
    ShowTitle(m_itemKey.empty() ? wxString() : page.GetRecordValue(m_itemKey, kTitleKey, records::KeyMatch::Fields));
    for (int i = 0; i < n; ++i) {
        CGridHeaderSection* sub = m_titleSection->AddSubSection();
        sub->SetCaption(m_table->Heading(i));
        sub->SetAlignment(2);
    }

    if (m_shopping) {
        m_grid->AddColumn(wxString(), 70, 2);
        CGridHeaderSection* quantity = m_titleSection->AddSubSection();
        quantity->SetCaption("Quantity");
        quantity->SetAlignment(2);
        CGridColumn* q = m_grid->GetColumn(m_table->QuantityColumn());
        q->SetTabStop(true);
        q->SetReadOnly(false);
        q->SetWantReturns(true);
        // A negative index means that the model has no extended price, and the column is then left
        // out.
        if (m_table->ExtPriceColumn() >= 0) {
            m_grid->AddColumn(wxString(), 70, 1);
            CGridHeaderSection* ext = m_titleSection->AddSubSection();
            ext->SetCaption("Ext. Price");
            ext->SetAlignment(2);
            CGridColumn* e = m_grid->GetColumn(m_table->ExtPriceColumn());
            e->SetTabStop(false);
            e->SetReadOnly(true);
            e->SetWantReturns(false);
        }
    }

    m_rowCount = m_table->RowCount();
    m_grid->SetRowCount(m_rowCount);
    m_grid->GetHeader().SynchronizeSections();
    m_grid->SetAlwaysSelected(true);
    m_grid->SetAllowSelect(true);
    m_grid->SetCellSelected(true);
    m_grid->SetAllowEdit(true);

    if (m_shopping) {
        m_addLine->SetLabel("Add to Cart");
        m_hint->SetLabel(
            "Enter the Quantity then click on the 'Add to Cart' button to add the item(s) to the shopping cart.");
        // A disabled button with a blank caption, since the title cannot be changed while
        // shopping; OnTableTitle refuses in that mode too.
        m_tableTitle->SetLabel(" ");
        m_tableTitle->Disable();
    } else {
        m_hint->SetLabel("Click on a cell to edit and press the Enter key to confirm changes.");
    }
    Layout();

    // One side above 50 is enough for the remembered size to be used: 600 by 40 is applied, while
    // 0 by 0 or 50 by 50 keeps the size the sizer gave.
    if (m_priceTableWidth > kRememberedSide || m_priceTableHeight > kRememberedSide) {
        SetClientSize(m_priceTableWidth, m_priceTableHeight);
        Move(0, 0);
        CentreOnParent();
    }
}

// An empty title falls back to a caption that suits the mode. Without columns there is no title
// section and nothing is done.
void CPriceTable::ShowTitle(const wxString& title)
{
    if (!m_titleSection)
        return;
    if (!title.empty())
        m_titleSection->SetCaption(title);
    else
        m_titleSection->SetCaption(m_shopping ? "Available Items" : "Price Table Setup");
}

long CPriceTable::OnGridNotify(NMVGRIDCELL& record)
{
    if (!m_table)
        return 0;
    switch (record.hdr.code) {
    case VGN_GETCELLINFO:
        // The mask says what the grid wants this time, so text and colours are each filled only on
        // request, and colours only when there is a device context to set them on.
        if (record.mask & VGCI_TEXT)
            record.text = m_table->CellText(record.row, record.col);
        if ((record.mask & VGCI_COLORS) && record.dc) {
            record.dc->SetTextBackground(ToWx(m_table->CellBackground(record.row, record.col)));
            record.dc->SetTextForeground(*wxBLACK);
        }
        return 0;
    case VGN_SETCELLTEXT:
        m_table->SetCellText(record.row, record.col, record.text);
        // Read back from the model, so the grid shows what was really stored and not simply what
        // was typed.
        record.text = m_table->CellText(record.row, record.col);
        m_modified = m_table->IsModified();
        m_edited = m_table->IsEdited();
        return 0;
    default:
        return 0;
    }
}

// When shopping, this button is "Add to Cart" and adds no row: it ends the dialog like OK if
// m_addToCartCloses is set and otherwise does nothing. In setup it appends a line, and the grid
// learns the new row count only after the model has accepted it.
void CPriceTable::OnAddLineItem()
{
    if (!m_table)
        return;
    if (m_shopping) {
        if (m_addToCartCloses) {
            m_table->ClearEdited();
            m_edited = false;
            OnOK();
        }
        return;
    }
    m_table->ClearEdited();
    m_edited = false;
    if (!m_table->AddLine()) {
        CAlertDialog::Show(kTableFull);
        return;
    }
    m_rowCount = m_table->RowCount();
    m_grid->SetRowCount(m_rowCount);
}

// The open cell must be committed before Result is taken, or its last entry would be missing. The
// client size is saved, not the outer one, because OnInitDialog restores it with SetClientSize.
void CPriceTable::OnOK()
{
    // A cell still being edited counts as confirmed.
    if (m_grid->GetEditing())
        m_grid->SetEditing(false);
    if (m_table) {
        m_result = m_table->Result();
        m_modified = m_table->IsModified();
        m_edited = m_table->IsEdited();
        m_rowCount = m_table->RowCount();
    }
    const wxSize client = GetClientSize();
    m_priceTableWidth = client.x;
    m_priceTableHeight = client.y;
    platform::EndDialog(this, wxID_OK);
}

void CPriceTable::OnTableTitle()
{
    if (m_shopping)
        return;
    PGeneralCata page(*m_records);
    const wxString title =
        m_itemKey.empty() ? wxString() : page.GetRecordValue(m_itemKey, kTitleKey, records::KeyMatch::Fields);
    CPageHeaderDia dialog(this);
    dialog.m_headerText = title + "\t ";
    dialog.m_mode = 1;
    // Without an item key there is no record to write to, so the typed title is dropped.
    if (dialog.ShowModal() != wxID_OK || m_itemKey.empty())
        return;
    // Written at once: it stays whether the table ends with OK or Cancel.
    const wxString typed = dialog.m_headerText;
    // An empty title is written only when a title record exists already, which clears it. Without
    // that test, pressing OK on an empty box would create an empty record.
    if (!typed.empty() || !page.FindRecordLine(m_itemKey, kTitleKey, records::KeyMatch::Fields).empty())
        page.SetRecordValue(m_itemKey, kTitleKey, typed, records::KeyMatch::Fields);
    ShowTitle(typed);
    m_grid->InvalidateHeader();
}

// Reads the model directly, so it still works after the dialog has ended, as long as the object
// lives. Before the first ShowModal the list is empty.
StringList CPriceTable::CartLines() const
{
    return m_table ? m_table->CartLines() : StringList();
}
