/*
 * Shows a cart as a virtual list and applies removing, clearing and modifying straight to the
 * caller's ShoppingCart. FillList rebuilds the display rows from the cart lines and the list
 * control draws its texts from those rows on demand, so each handler that alters the cart calls
 * FillList afterwards. Cart lines come before the totals, so a row index serves as a cart index
 * once SelectedLine has ruled the totals out.
 */
#include "orders/ui/ShopCartListDia.h"

#include "catalog/ui/ButtonTips.h"
#include "orders/ui/ShopDia.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>

namespace {
struct ListColumn
{
    const char* caption;
    wxListColumnFormat format;
    int width;
};
// The order must match the column numbers in CartListCtrl::OnGetItemText. Widths are in
// device-independent pixels and are scaled when the columns are appended.
const ListColumn kColumns[] = {
    {"Qty", wxLIST_FORMAT_RIGHT, 50},          {"Item Name", wxLIST_FORMAT_LEFT, 200},
    {"Item Number", wxLIST_FORMAT_LEFT, 65},   {"Unit Cost", wxLIST_FORMAT_RIGHT, 100},
    {"Total Price", wxLIST_FORMAT_RIGHT, 100}, {"Special Instructions", wxLIST_FORMAT_CENTRE, 200},
};
} // namespace

// A virtual list stores no texts of its own, only an item count. The size is scaled through the
// parent because this window does not exist yet while the base class is being constructed.
CartListCtrl::CartListCtrl(wxWindow* parent, wxWindowID id)
    : wxListView(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(600, 240)),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL)
{
}

wxString CartListCtrl::OnGetItemText(long item, long column) const
{
    // Guards against a request for a row beyond m_rows; such a row draws blank instead of reading
    // past the vector.
    if (item < 0 || static_cast<std::size_t>(item) >= m_rows.size())
        return wxString();
    const orders::CartListRow& r = m_rows[static_cast<std::size_t>(item)];
    switch (column) {
    case 0: return r.quantity;
    case 1: return r.itemName;
    case 2: return r.itemNumber;
    case 3: return r.unitCost;
    case 4: return r.lineTotal;
    case 5: return r.instructions;
    default: return wxString();
    }
}

// Keeps a pointer to the cart, which must therefore outlive the dialog, but copies the look, so a
// temporary such as the default argument is fine.
CShopCartListDia::CShopCartListDia(orders::ShoppingCart& cart, wxWindow* parent, const CartListLook& look)
    : wxDialog(platform::DialogParent(parent), IDD, look.caption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_cart(&cart), m_look(look)
{
    m_header = new platform::DialogHeader(this, look.title, look.description, look.band, 20);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_list = new CartListCtrl(this, IDC_LIST);
    body->Add(m_list, 1, wxEXPAND | wxRIGHT, platform::kControlGap);
    body->Add(platform::CreateButtonRow(this,
                                        {{IDC_REMOVE, "Remove\nSelected\nItem", wxART_DELETE},
                                         {IDC_CLEAR, "Clear\nShopping\nCart", wxART_CROSS_MARK},
                                         {IDC_MODIFY, "Modify\nSelected\nItem", wxART_EDIT}},
                                        wxVERTICAL),
              0);
    top->Add(body, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRemoveSelectedItem(); }, IDC_REMOVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClearCart(); }, IDC_CLEAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnModifySelectedItem(); }, IDC_MODIFY);
    // Delete does the same as the Remove button; other keys are skipped on so that the list still
    // handles them, arrow keys for example.
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            OnRemoveSelectedItem();
        else
            event.Skip();
    });
    // A label edit may start, but its text goes nowhere.
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, [](wxListEvent& event) { event.Veto(); });
}

int CShopCartListDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CShopCartListDia::OnInitDialog()
{
    // An empty cart shows the list without columns.
    if (m_cart->Lines().empty())
        return;
    // Columns are added once, so showing the same dialog again does not double them. Without the
    // instructions, 6 - 1 = 5 columns are appended and the last one is dropped.
    if (m_list->GetColumnCount() == 0)
        // The instructions column stands last.
        for (std::size_t i = 0; i < std::size(kColumns) - (m_look.showInstructions ? 0 : 1); ++i)
            m_list->AppendColumn(kColumns[i].caption, kColumns[i].format, FromDIP(kColumns[i].width));
    FillList();
}

// Replaces the rows before setting the count, because the control may ask for any row below the
// count as soon as it redraws. Refresh is needed since a changed text can leave the count the
// same.
void CShopCartListDia::FillList()
{
    m_list->m_rows = orders::CartListRows(m_cart->Lines(), m_look.totalsUnitCost);
    m_list->SetItemCount(static_cast<long>(m_list->m_rows.size()));
    m_list->Refresh();
}

// Walks the selection from the top and keeps the last hit; the list is single-selection, so there
// is at most one.
long CShopCartListDia::GetSelectedIndex() const
{
    long last = -1;
    for (long i = m_list->GetFirstSelected(); i != -1; i = m_list->GetNextSelected(i))
        last = i;
    return last;
}

long CShopCartListDia::SelectedLine() const
{
    // With two cart lines, rows 0 and 1 pass, while row 2, the first total, gives -1 because 2 is
    // not below 2.
    const long index = GetSelectedIndex();
    // The three total rows are no cart lines.
    return index >= 0 && static_cast<std::size_t>(index) < m_cart->Lines().size() ? index : -1;
}

void CShopCartListDia::OnRemoveSelectedItem()
{
    const long line = SelectedLine();
    if (line < 0)
        return;
    m_cart->Remove(static_cast<std::size_t>(line));
    // A virtual list keeps its selection by index, so the line that moves up into this place would
    // otherwise be selected, and a second Delete would remove it.
    m_list->Select(line, false);
    FillList();
}

void CShopCartListDia::OnClearCart()
{
    m_cart->Clear();
    FillList();
}

void CShopCartListDia::OnModifySelectedItem()
{
    const long line = SelectedLine();
    if (line < 0)
        return;
    // A copy of the line's text, from which the dialog's five fields are taken. Cancel returns
    // before Replace, so the cart line stays as it was.
    const wxString old = m_cart->Lines()[static_cast<std::size_t>(line)];
    CShopDia dialog(this, m_look.modify);
    dialog.m_itemName = orders::CartLineField(old, orders::kCartName);
    dialog.m_itemNumber = orders::CartLineField(old, orders::kCartNumber);
    dialog.m_amount = orders::CartLineField(old, orders::kCartPrice);
    dialog.m_quantity = orders::CartLineField(old, orders::kCartQuantity);
    dialog.m_instructions = orders::CartLineField(old, orders::kCartInstructions);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_cart->Replace(static_cast<std::size_t>(line),
                    orders::MakeCartLine(dialog.m_itemName, dialog.m_itemNumber, dialog.m_quantity,
                                         dialog.m_amount, dialog.m_instructions));
    FillList();
}
