#pragma once
// "Price Table": one item's price table on the virtual grid. In setup mode
// the seller fills the cells, adds lines and sets the table's title; "Save
// and Exit" hands back the rows text the item editor stores. In shopping
// mode ("Shopping Cart Item Selection") the rows are read-only and the buyer
// types quantities; the opener makes cart lines of them after OK.
#include "catalog/RecordList.h"
#include "orders/PriceTable.h"
#include "orders/ui/VirtualGridCtrl.h"

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxStaticText;

class CPriceTable : public wxDialog, public VirtualGridOwner
{
public:
    enum { IDD = 417, IDC_GRID = 1215, IDC_ADD_LINE = 1216, IDC_TABLE_TITLE = 1235, IDC_HINT = 1242 };
    static const wxString kTableFull;

    // The records hold the item's title.
    explicit CPriceTable(RecordList& records, wxWindow* parent = nullptr);
    ~CPriceTable() override;

    int ShowModal() override;
    void OnInitDialog();
    void OnOK();
    void OnAddLineItem();
    void OnTableTitle();
    long OnGridNotify(NMVGRIDCELL& record) override;

    // Set by the opener.
    wxString m_itemKey;
    bool m_shopping = false;
    StringList m_headings;
    StringList m_types;
    wxString m_rowsText;
    // The client size the table last had (the profile's); taken when either
    // side is above 50, and set again by OK.
    int m_priceTableWidth = 0;
    int m_priceTableHeight = 0;

    // What differs where the table is shown: the caption of OK, whether
    // "Add to Cart" closes a shopping table as OK does or does nothing, the
    // hint line and "Table Title" button, and how many rows and cells are
    // kept (nothing is cut by default).
    wxString m_okCaption = "Save and Exit";
    bool m_addToCartCloses = true;
    bool m_showHintAndTitle = true;
    orders::PriceTableLimits m_limits;

    // Read after OK.
    wxString m_result;
    bool m_modified = false;
    bool m_edited = false;
    int m_rowCount = 0;
    // Shopping: the cart lines of the rows given a quantity.
    StringList CartLines() const;

    CVirtualGridCtrl* m_grid = nullptr;
    // The cells; made when the dialog opens.
    std::unique_ptr<orders::PriceTableModel> m_table;
    // The header section that carries the title.
    CGridHeaderSection* m_titleSection = nullptr;

private:
    void ShowTitle(const wxString& title);

    RecordList* m_records;
    wxButton* m_addLine = nullptr;
    wxButton* m_tableTitle = nullptr;
    wxStaticText* m_hint = nullptr;
};
