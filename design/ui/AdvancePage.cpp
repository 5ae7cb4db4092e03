/*
 * Runs the page design window: a top list with the entries of the current page, a bottom list with
 * the items on no page, and buttons that move, size, restyle and print them. A change goes first
 * into the list boxes or the engine's lists, then through PageListChanged where page lines were
 * touched, and last through PreviewPage, which builds the page anew. The engine reports back
 * through the host methods at the end, which show the preview, the messages and the page number.
 * Rows of the boxes are used as indexes into the engine's lists, so both must change together. The
 * lists have to be fed before Open or ShowViewPage fills the boxes.
 */
#include "design/ui/AdvancePage.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "design/PageStyles.h"
#include "design/ui/BandColour.h"
#include "design/ui/PageDesignDialogs.h"
#include "items/PGeneralCata.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"
#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include <algorithm>
#include <climits>
#include <cmath>

// PlaceSelectedItem compares these with case kept, which is why lower and upper case spellings
// stand side by side.
const wxString CAdvancePage::kPictureTypes[11] = {".jpg", ".bmp", ".gif", ".tiff", ".TIF", ".JPG",
                                                  ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"};

namespace {

const wxString kAllowedStatus = "Allowable number of items is: ";
const wxString kNotSelectedTitle = "Item not selected.";
const wxString kNotSelectedText = "Please select an item from the top list.";
// A tip in two parts: a title over its explanation.
wxString RichTip(const wxString& title, const wxString& body) { return title + "\n\n" + body; }

// The parent window owns the button and deletes it, so callers only put the returned pointer into
// a sizer.
wxButton* PictureButton(wxWindow* parent, int id, const wxString& label, const wxArtID& picture,
                        const wxString& tip)
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    platform::StyleButton(button, picture, 100, tip);
    return button;
}

// The style's picture: a page with the style's layers drawn at their places;
// an empty page with a question mark for a page without a style.
wxBitmap StylePicture(int style)
{
    const wxSize size(36, 46);
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), size);
    // Layers are placed on a page of about 760 by 960 pixels.
    const double sx = (size.x - 4) / 760.0, sy = (size.y - 4) / 960.0;
    // Zero for a number outside 1 to 18; then the loop draws nothing and the question mark is
    // drawn instead.
    const int slots = pagestyles::SlotCount(style);
    dc.SetBrush(wxBrush(wxColour(100, 182, 254)));
    for (int slot = 1; slot <= slots; ++slot) {
        const pagestyles::Layer* layer = pagestyles::LayerOf(style, slot);
        if (!layer)
            continue;
        // The 4 pixels taken off the bitmap size give a margin of 2 on each side, hence the offset
        // of 2. A layer 400 wide and 500 high becomes 16 by 21 pixels (400 * 32 / 760 and 500 * 42
        // / 960, fractions dropped). The minimum of 2 keeps very thin layers visible.
        dc.DrawRectangle(2 + int(layer->left * sx), 2 + int(layer->top * sy), std::max(2, int(layer->width * sx)),
                         std::max(2, int(layer->height * sy)));
    }
    if (slots == 0)
        dc.DrawLabel("?", wxRect(wxPoint(0, 0), size), wxALIGN_CENTER);
    // The bitmap has to be released from the drawing context before anyone else uses it, so this
    // comes before the return.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Case counts, and an empty part is found in any text; OnFind therefore turns an empty search text
// away first.
bool Contains(const wxString& text, const wxString& part) { return text.find(part) != wxString::npos; }

// Replaces the first line that holds the mark, or appends the line.
void ReplaceOrAppend(StringList& lines, const wxString& mark, const wxString& line)
{
    for (wxString& l : lines)
        if (Contains(l, mark)) {
            l = line;
            return;
        }
    // The place at the end does no harm to the readers here: FillPageList and OnPageHeader scan
    // the whole list and know a header by its content.
    lines.push_back(line);
}

}  // namespace

// Members are built in the order of their declaration, so m_engine gets references to this window
// and to m_itemWriter before the writer exists. The engine's constructor may therefore only keep
// them, not call through them. For the same reason the initialisers use the parameters host and
// catalog and not the members, which are set after m_engine.
CAdvancePage::CAdvancePage(IPageDesignHost& host, catalog::Catalog& catalog)
    : wxDialog(nullptr, IDD, "Advance Page Design Tool", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER),
      m_choosePageStyle(pagedesign::ChoosePageStyle), m_editPageHeader(pagedesign::EditPageHeader),
      m_engine(*this, m_itemWriter, catalog.m_settingsRecords), m_host(host), m_catalog(catalog),
      m_itemWriter(catalog.m_settingsRecords, host.DesignViewValues(), *this, host.DesignPictureMeasure())
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_band = new platform::DialogHeader(this, "Page Layout", "Select your items for this page below",
                                        BandColourOf(kBandNormal));
    top->Add(m_band, 0, wxEXPAND);

    auto* status = new wxBoxSizer(wxHORIZONTAL);
    status->Add(new wxStaticText(this, wxID_ANY, "Page Status:"), 0, wxRIGHT, platform::kControlGap);
    m_status = new wxStaticText(this, IDC_STATUS, wxString());
    status->Add(m_status, 1);
    top->Add(status, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* stepping = new wxBoxSizer(wxHORIZONTAL);
    stepping->Add(PictureButton(this, IDC_FIRST, wxString(), wxART_GOTO_FIRST, "Go to the first formatted page."));
    stepping->Add(PictureButton(this, IDC_PREVIOUS, wxString(), wxART_GO_BACK, "Go to the previous page."), 0,
               wxLEFT, platform::kControlGap);
    // The filter only keeps out characters that are not digits. An empty box, a zero or a number
    // that is too large still gets through and is dealt with in OnPageNumberChange.
    wxTextValidator digits(wxFILTER_DIGITS);
    m_pageNumber = new wxTextCtrl(this, IDC_PAGE_NUMBER, "1", wxDefaultPosition, wxSize(70, -1), 0, digits);
    stepping->Add(m_pageNumber, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, platform::kControlGap);
    stepping->Add(PictureButton(this, IDC_NEXT, wxString(), wxART_GO_FORWARD, "Go to the next page."), 0, wxLEFT,
               platform::kControlGap);
    stepping->Add(PictureButton(this, IDC_LAST, wxString(), wxART_GOTO_LAST, "Go to the last formatted page."), 0,
               wxLEFT, platform::kControlGap);
    top->Add(stepping, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);

    m_pageEntries = new wxListBox(this, IDC_PAGE_LIST, wxDefaultPosition, wxSize(300, 150));
    top->Add(m_pageEntries, 1, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* tools = new wxBoxSizer(wxHORIZONTAL);
    const struct
    {
        int id;
        const char* label;
        wxArtID picture;
        wxString tip;
    } toolButtons[] = {
        {IDC_REFRESH, "", wxART_REDO,
         RichTip("Refreash full page format", "Click here to redraw all\npictures for this page.")},
        {IDC_HEADER, "", wxART_NORMAL_FILE, wxString()},
        {IDC_DOWN, "", wxART_GO_DOWN, "Move the selected item down by one."},
        {IDC_UP, "", wxART_GO_UP, "Move the selected item up by one."},
        {IDC_DISPLAY_STYLE, "", wxART_REPORT_VIEW,
         RichTip("Change Display Style", "Switch the display style for\nthe selected item within the page.")},
        {IDC_EDIT_ITEM, "", wxART_EDIT,
         RichTip("Edit the selected item", "Change details about the selected\nitem from within the page.")},
        {IDC_PRINT, "", wxART_PRINT, RichTip("Print", "Print the current page only.")},
    };
    for (const auto& b : toolButtons)
        tools->Add(PictureButton(this, b.id, b.label, b.picture, b.tip), 0, wxRIGHT, platform::kControlGap);
    top->Add(tools, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);

    auto* layout = new wxBoxSizer(wxHORIZONTAL);
    m_layoutButton = new wxButton(this, IDC_LAYOUT, "Current\nPage\nLayout");
    m_layoutButton->SetToolTip(RichTip("Select Page Layout", "Change the page layout by clicking here."));
    // Style 0 gives the empty page with the question mark, which stands until the first preview
    // calls ShowStylePicture.
    m_layoutButton->SetBitmap(StylePicture(0));
    layout->Add(m_layoutButton, 0, wxRIGHT, platform::kDialogBorder);
    auto* sizes = new wxGridSizer(2, platform::kControlGap, platform::kControlGap);
    sizes->Add(PictureButton(this, IDC_PLUS_1, "+1", wxART_PLUS, "Increase the selected item's view by 1."));
    sizes->Add(PictureButton(this, IDC_MINUS_1, "-1", wxART_MINUS, "Decrease the selected item's view by 1"));
    sizes->Add(PictureButton(this, IDC_PLUS_10, "+10", wxART_PLUS, "Increase the selected item's view by 10"));
    sizes->Add(PictureButton(this, IDC_MINUS_10, "-10", wxART_MINUS, "Decrease the selected item's view by 10"));
    layout->Add(sizes, 0, wxALIGN_CENTER_VERTICAL);
    auto* verify = PictureButton(this, IDC_VERIFY, wxString(), wxART_TICK_MARK,
                                 RichTip("VERY IMPORTANT!", "Verify the size of each item."));
    // The button is neither seen nor usable, though its handler is bound below. OnRefreshPage runs
    // the same size check before it redraws.
    verify->Hide();
    verify->Disable();
    layout->Add(verify);
    top->Add(layout, 0, wxALL, platform::kDialogBorder);

    auto* find = new wxBoxSizer(wxHORIZONTAL);
    m_findBox = new wxTextCtrl(this, IDC_FIND_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER);
    find->Add(m_findBox, 1, wxRIGHT, platform::kControlGap);
    auto* findButton = new wxButton(this, IDC_FIND, "Find");
    findButton->SetToolTip(RichTip("Find Text", "Go and find the next occurance\nof the text within this box."));
    find->Add(findButton);
    top->Add(find, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    m_itemList = new wxListBox(this, IDC_ITEM_LIST, wxDefaultPosition, wxSize(300, 180));
    top->Add(m_itemList, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    SetSizerAndFit(top);
    SetDefaultItem(findButton);

    // Each button id with the method it runs. A new button needs an entry here as well as its
    // creation above, or a click on it does nothing.
    const std::pair<int, void (CAdvancePage::*)()> handlers[] = {
        {IDC_PREVIOUS, &CAdvancePage::OnPreviousPage},  {IDC_NEXT, &CAdvancePage::OnNextPage},
        {IDC_FIRST, &CAdvancePage::OnFirstPage},        {IDC_LAST, &CAdvancePage::OnLastPage},
        {IDC_UP, &CAdvancePage::OnMoveUp},              {IDC_DOWN, &CAdvancePage::OnMoveDown},
        {IDC_PLUS_1, &CAdvancePage::OnIncreaseBy1},     {IDC_MINUS_1, &CAdvancePage::OnDecreaseBy1},
        {IDC_PLUS_10, &CAdvancePage::OnIncreaseBy10},   {IDC_MINUS_10, &CAdvancePage::OnDecreaseBy10},
        {IDC_DISPLAY_STYLE, &CAdvancePage::OnChangeDisplayStyle},
        {IDC_EDIT_ITEM, &CAdvancePage::OnEditItem},     {IDC_LAYOUT, &CAdvancePage::OnPageLayout},
        {IDC_HEADER, &CAdvancePage::OnPageHeader},      {IDC_FIND, &CAdvancePage::OnFind},
        {IDC_PRINT, &CAdvancePage::OnPrintPage},        {IDC_REFRESH, &CAdvancePage::OnRefreshPage},
        {IDC_VERIFY, &CAdvancePage::OnVerifySizes},
    };
    // The method pointer is copied into the lambda because the table is local and gone by the time
    // a button is pressed. The id limits each binding to its own button.
    for (const auto& [id, handler] : handlers)
        Bind(wxEVT_BUTTON, [this, handler = handler](wxCommandEvent&) { (this->*handler)(); }, id);
    FindWindow(IDC_LAST)->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnLastPage(); });
    m_findBox->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnFind(); });
    // This runs on each change of the text, not only on Enter. Code that sets the number itself
    // must use ChangeValue, which sends no text event; SetValue would come back here and could
    // turn the page again.
    m_pageNumber->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPageNumberChange(); });
    m_itemList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { PlaceSelectedItem(); });
    m_pageEntries->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RemovePageEntry(); });
    // Closing only hides the window; the view deletes it later.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        m_host.PageDesignerClosed();
        Hide();
    });
}

// ---------------------------------------------------------------- the lists

pagelist::WorkingLists CAdvancePage::Lists()
{
    // Moving or removing an entry concerns its page line, the placed records and the unplaced
    // ones, so the pagelist functions get all three at once.
    return {m_engine.m_pageList, m_engine.m_unplacedRecords, m_engine.m_placedEntries};
}

void CAdvancePage::ResetLists()
{
    // Only the bottom box is emptied with the engine's lists. The top box keeps its old rows until
    // FillPageList runs, so a caller has to feed the lists and open the page again afterwards.
    m_engine.ResetLists();
    m_itemList->Clear();
}

void CAdvancePage::Open()
{
    m_band->ShowMessage("Page Layout", "Select your items for this page below", BandColourOf(kBandNormal));
    m_engine.m_blankText = pagelist::kBlankText;
    m_engine.m_currentPage = 1;
    m_pageNumber->ChangeValue("1");
    // FillPageList sets the stored header only when it meets a header line. Without this a page
    // that has none would keep the header of the page shown before.
    m_engine.m_storedHeader.clear();
    FillItemList();
    FillPageList();
    PreviewPage();
    m_findBox->ChangeValue(wxString());
    m_findIndex = 0;
    Show();
    // The current page's thumbnail takes its place beside the window.
    m_host.OnViewPageThumbnail();
}

// Unlike Open, this leaves the search text and its position alone and does not call Show; it only
// brings the lists and the preview to the view's page.
void CAdvancePage::ShowViewPage()
{
    m_engine.m_currentPage = m_host.DesignPageNumber();
    m_pageNumber->ChangeValue(wxString::Format("%ld", m_engine.m_currentPage));
    m_engine.m_storedHeader.clear();
    FillItemList();
    FillPageList();
    PreviewPage();
}

void CAdvancePage::FillItemList()
{
    m_itemList->Clear();
    // Row n of the box stands for unplaced record n. PlaceSelectedItem reads and erases the record
    // by the row number, so the box must not be sorted or filtered.
    for (const wxString& record : m_engine.m_unplacedRecords)
        m_itemList->Append(pagelist::ShownName(record));
    // Plain catalog names are shown only when there are no records at all. They have no record
    // behind them, so PlaceSelectedItem refuses them. When all records are placed, the box rightly
    // stays empty.
    if (m_engine.m_unplacedRecords.empty() && m_engine.m_placedEntries.empty())
        for (const wxString& name : m_engine.m_catalogItems)
            m_itemList->Append(name);
}

void CAdvancePage::FillPageList()
{
    m_pageEntries->Clear();
    const long page = m_engine.m_currentPage;
    // Rows follow the order of the page's lines, blank slots included. Removing, moving and
    // looking up an entry go by this row number, so a line skipped here would shift them all. A
    // header line makes no row; its text goes to the engine.
    for (const wxString& line : m_engine.m_pageList) {
        if (pagelist::IsHeaderLineOf(line, page))
            m_engine.m_storedHeader = pagelist::HeaderText(line);
        else if (pagelist::IsBlankLineOf(line, page))
            m_pageEntries->Append(pagelist::kBlankText);
        else if (pagelist::IsEntryLineOf(line, page))
            m_pageEntries->Append(pagelist::ShownName(line));
    }
}

// ------------------------------------------------------------ placing items

int CAdvancePage::SelectedRow(wxListBox* list)
{
    if (list->IsEmpty())
        return wxNOT_FOUND;
    const int row = list->GetSelection();
    if (row == wxNOT_FOUND)
        WarnNothingSelected();
    return row;
}

void CAdvancePage::PlaceSelectedItem()
{
    const int row = SelectedRow(m_itemList);
    if (row == wxNOT_FOUND)
        return;
    // Asked for again at each placing, because the style and with it the number of slots can
    // differ from page to page.
    m_engine.m_allowedCount = m_engine.ShowAllowedItemCount();
    // With 4 allowed, 3 rows let one more in and 4 rows do not. Blank slots are rows too and count
    // towards the limit.
    if (long(m_pageEntries->GetCount()) >= m_engine.m_allowedCount) {
        ShowBand("Maximum Items Per Page Warning", "You can not fit additional items on this page.", kBandWarning);
        return;
    }
    ShowBand("Page Formating.", "Select your items for this page from the list.", kBandNormal);
    const wxString text = m_itemList->GetString(unsigned(row));
    // Only a row that stands for an unplaced record can be placed.
    if (text.empty() || size_t(row) >= m_engine.m_unplacedRecords.size())
        return;
    // A copy, because the record is erased from the vector below and is still needed for the
    // placed list and the page line.
    const wxString record = m_engine.m_unplacedRecords[size_t(row)];
    const wxString path = pagelist::GetField(record, 2);
    // Only the path text is tested; the file is not opened. The type may stand anywhere from index
    // 2 on: in "ab.jpg" it is at 2 and passes, in "a.jpg" at 1 and does not. Upper and lower case
    // differ.
    const bool picture = std::any_of(std::begin(kPictureTypes), std::end(kPictureTypes), [&](const wxString& type) {
        const size_t at = path.find(type);
        return at != wxString::npos && at >= 2;
    });
    if (!picture) {
        ShowBand("Selected file is not a picture.", "Please select only picture files for the page layout.",
                 kBandWarning);
        return;
    }
    // From here the item changes sides. The row and the record with the same index both go, so the
    // item list stays in step, and the new row at the bottom of the page needs its line behind the
    // page's present entries.
    m_pageEntries->Append(text);
    m_itemList->Delete(unsigned(row));
    m_engine.m_unplacedRecords.erase(m_engine.m_unplacedRecords.begin() + row);
    m_engine.m_placedEntries.push_back(record);
    pagelist::InsertAfterPage(m_engine.m_pageList, m_engine.m_currentPage,
                              pagelist::MakeItemLine(m_engine.m_currentPage, record));
    m_engine.PageListChanged();
    // The selection goes to the row above the one taken out: after row 5 to row 4, after row 0 to
    // the new row 0. The user can go on placing without selecting again.
    if (!m_itemList->IsEmpty())
        m_itemList->SetSelection(row > 0 ? row - 1 : 0);
    m_pageEntries->SetSelection(int(m_pageEntries->GetCount()) - 1);
    PreviewPage();
}

void CAdvancePage::RemovePageEntry()
{
    const int row = SelectedRow(m_pageEntries);
    if (row == wxNOT_FOUND)
        return;
    // Read before the row is deleted: RemoveEntry gets the name together with the row, and the
    // item list takes it back when RemoveEntry returns true.
    const wxString text = m_pageEntries->GetString(unsigned(row));
    if (text.empty())
        return;
    // The item list and the unplaced records stay in step.
    if (pagelist::RemoveEntry(Lists(), m_engine.m_currentPage, row, text))
        m_itemList->Append(text);
    m_engine.PageListChanged();
    m_pageEntries->Delete(unsigned(row));
    if (!m_pageEntries->IsEmpty())
        m_pageEntries->SetSelection(row > 0 ? row - 1 : 0);
    // A returned item was appended, so it is the last row and ends up selected.
    if (!m_itemList->IsEmpty())
        m_itemList->SetSelection(int(m_itemList->GetCount()) - 1);
    // A style with fewer slots can leave too many entries. With 4 allowed and 6 rows, the first
    // removal leaves 5, which warns and skips the preview; the next leaves 4 and the page is
    // built. The limit is the one last stored, not asked for anew.
    if (long(m_pageEntries->GetCount()) > m_engine.m_allowedCount) {
        ShowBand("Maximum Item Per Page Warning.",
                 "Maximum items per page have been reached for this format. Change the Page Style to add more items",
                 kBandWarning);
        return;
    }
    ShowBand("Page Design.", "Select your page format by moving the items into the page holder.", kBandNormal);
    PreviewPage();
}

int CAdvancePage::MovableRow()
{
    // SelectedRow is not used here, since it stays silent for an empty list; this way the user is
    // told in that case too.
    const int row = m_pageEntries->GetSelection();
    if (row == wxNOT_FOUND) {
        WarnNothingSelected();
        return wxNOT_FOUND;
    }
    const wxString text = m_pageEntries->GetString(unsigned(row));
    if (text.empty())
        return wxNOT_FOUND;
    if (Contains(text, pagelist::kBlankText)) {
        ShowBand("You can not move a blank item.",
                 "Remove the blank item or move the actual item into the correct position.", kBandConfirm);
        return wxNOT_FOUND;
    }
    return row;
}

void CAdvancePage::MoveRow(int row, int step)
{
    // The copy goes in before the old row is deleted, so the indexes shift. Row 3 up: the copy
    // goes to 2, the old row is pushed to 4 and deleted there. Row 3 down: the copy goes to 5, the
    // old row is deleted at 3 and the copy slides to 4. The callers make sure that a neighbour
    // exists on that side, which keeps both positions in range.
    m_pageEntries->Insert(m_pageEntries->GetString(unsigned(row)), unsigned(step < 0 ? row - 1 : row + 2));
    m_pageEntries->Delete(unsigned(step < 0 ? row + 1 : row));
    m_pageEntries->SetSelection(row + step);
    // Given the row as it was before the move, so that the lists swap the same two neighbours the
    // box did.
    pagelist::SwapEntries(Lists(), m_engine.m_currentPage, row, step);
    m_engine.PageListChanged();
    PreviewPage();
}

void CAdvancePage::OnMoveUp()
{
    const int row = MovableRow();
    if (row != wxNOT_FOUND && row > 0)
        MoveRow(row, -1);
}

void CAdvancePage::OnMoveDown()
{
    const int row = MovableRow();
    if (row != wxNOT_FOUND && row + 1 < int(m_pageEntries->GetCount()))
        MoveRow(row, +1);
}

// ---------------------------------------------------- sizes and display style

long CAdvancePage::SizeStep(long value, double factor) { return long(std::trunc(double(value) * factor)); }

wxString CAdvancePage::NextDisplayStyle(const wxString& style)
{
    if (style.empty())
        return "Style 1";
    for (int n = 1; n <= 6; ++n)
        if (style == wxString::Format("Style %d", n))
            return wxString::Format("Style %d", n == 6 ? 1 : n + 1);
    // Texts outside "Style 1" to "Style 6", such as "Style 7", come back as they are.
    // OnChangeDisplayStyle sees that nothing changed and writes no value.
    return style;
}

bool CAdvancePage::SelectedItemRecord(wxString& record)
{
    const int row = m_pageEntries->GetSelection();
    if (row == wxNOT_FOUND) {
        WarnNothingSelected();
        return false;
    }
    const wxString text = m_pageEntries->GetString(unsigned(row));
    if (text.empty() || text == pagelist::kBlankText)
        return false;
    // The row's own line gives the record, so that an item of the same name
    // on another page is never taken for it.
    const size_t lineAt = pagelist::EntryLineOfRow(m_engine.m_pageList, m_engine.m_currentPage, row);
    // The name is compared as well, so a row that has lost step with the page list does not yield
    // another item's record.
    if (lineAt != wxString::npos && pagelist::ShownName(m_engine.m_pageList[lineAt]) == text) {
        record = pagelist::EntryText(m_engine.m_pageList[lineAt]);
        return true;
    }
    // Reached when the row's line gives no match. The search starts at index 5, so a match that
    // begins in the first five characters does not count, and the first record holding the name
    // wins.
    for (const wxString& placed : m_engine.m_placedEntries)
        if (placed.find(text, 5) != wxString::npos) {
            record = placed;
            return true;
        }
    return false;
}

void CAdvancePage::Resize(double factor, int direction)
{
    wxString record;
    if (!SelectedItemRecord(record))
        return;
    const wxString path = pagelist::GetField(record, 2);
    // The first three fields joined form the key of the item's settings. OnChangeDisplayStyle
    // builds the same key, so size and display style belong to one record; a change to one key
    // must be made to both.
    const wxString key = pagelist::GetField(record, 0) + pagelist::GetField(record, 1) + path;
    if (key.empty())
        return;
    PGeneralCata records(m_catalog.m_settingsRecords);
    const wxString widthText = records.GetRecordValue(key, "ZX");
    const wxString heightText = records.GetRecordValue(key, "ZY");
    long width = 0, height = 0;
    // Both values must be there. If either is missing, both are set afresh from the picture and
    // the direction of the button plays no part.
    if (!widthText.empty() && !heightText.empty()) {
        widthText.ToLong(&width);
        heightText.ToLong(&height);
        // The step is a share of the present size, not a number of units. With factor 0.2, 120
        // grows by 24 to 144, but 144 shrinks by 28 to 116, so up and down do not cancel out. A
        // width of 4 gives a step of 0 and stays.
        width += direction * SizeStep(width, factor);
        height += direction * SizeStep(height, factor);
    } else {
        // The first size: a tenth of the picture's pixels.
        pages::PageViewValues& view = m_host.DesignViewValues();
        // The view's zoom is brought back into range on this first sizing: above 1.0 it becomes
        // 0.9, below 0 it becomes 0.2, and values between stay.
        if (view.zoomFactor > 1.0)
            view.zoomFactor = 0.9;
        if (view.zoomFactor < 0)
            view.zoomFactor = 0.2;
        // These sizes stand when the host has no picture measure.
        double w = pages::kFallbackPictureWidth, h = pages::kFallbackPictureHeight;
        if (pages::IPictureMeasure* measure = m_host.DesignPictureMeasure())
            measure->GetPictureSize(platform::NativePath(path), w, h);
        // The view keeps the fraction and the settings do not: a picture of 1234 by 867 pixels
        // gives 123.4 by 86.7 here and is stored as 123 by 86.
        view.pictureWidth = w / 10;
        view.pictureHeight = h / 10;
        width = long(view.pictureWidth);
        height = long(view.pictureHeight);
    }
    // Stored before the preview, so that the page is built with the new size.
    records.SetRecordValue(key, "ZY", wxString::Format("%ld", height));
    records.SetRecordValue(key, "ZX", wxString::Format("%ld", width));
    PreviewPage();
}

void CAdvancePage::OnChangeDisplayStyle()
{
    wxString record;
    if (!SelectedItemRecord(record))
        return;
    const wxString key = pagelist::GetField(record, 0) + pagelist::GetField(record, 1) + pagelist::GetField(record, 2);
    if (key.empty())
        return;
    PGeneralCata records(m_catalog.m_settingsRecords);
    const wxString style = records.GetRecordValue(key, "Style");
    const wxString next = NextDisplayStyle(style);
    if (next != style)
        records.SetRecordValue(key, "Style", next);
    PreviewPage();
}

void CAdvancePage::OnEditItem()
{
    wxString record;
    if (SelectedItemRecord(record))
        m_host.EditDesignedItem(pagelist::GetField(record, 2));
}

// ------------------------------------------------------- style and header

void CAdvancePage::OnPageLayout()
{
    long count = 0;
    wxString style;
    // A cancelled dialog leaves limit, style line and preview untouched.
    if (!m_choosePageStyle(this, count, style))
        return;
    m_engine.m_allowedCount = count;
    m_styleName = style;
    ShowStatus(kAllowedStatus + wxString::Format("%ld", count));
    const long page = m_engine.m_currentPage;
    // The style line is where the page's style is kept. CurrentStyleName reads it back when the
    // preview is shown, and the layout button gets its picture from it.
    pagelist::SetStyleLine(m_engine.m_pageList, page, pagelist::MakeStyleLine(page, count, style));
    m_engine.PageListChanged();
    PreviewPage();
}

void CAdvancePage::OnPageHeader()
{
    const long page = m_engine.m_currentPage;
    // One mark serves both the search for the present header and its replacement, so the line
    // shown in the dialog is the line that gets replaced.
    const wxString mark = pagelist::PagePrefix(page) + "H";
    // Cleared first, so that a page without a header line opens the dialog with an empty text and
    // not with another page's header.
    m_engine.m_storedHeader.clear();
    for (const wxString& line : m_engine.m_pageList)
        if (Contains(line, mark)) {
            m_engine.m_storedHeader = pagelist::HeaderText(line);
            break;
        }
    wxString title, properties;
    if (!m_editPageHeader(this, m_engine.m_storedHeader, m_host.DesignViewValues().pageColors[0], title, properties))
        return;
    // Title and properties are stored as one text with a tab between them.
    ReplaceOrAppend(m_engine.m_pageList, mark, pagelist::MakeHeaderLine(page, title + "\t" + properties));
    m_engine.PageListChanged();
    PreviewPage();
}

wxString CAdvancePage::CurrentStyleName()
{
    for (const wxString& line : m_engine.m_pageList)
        if (pagelist::IsStyleLineOf(line, m_engine.m_currentPage))
            return pagelist::SplitStyleText(line).style;
    return wxString();
}

// Without a style line the name is empty, StyleNumber gives 0 and the button shows the question
// mark.
void CAdvancePage::ShowStylePicture() { m_layoutButton->SetBitmap(StylePicture(pagestyles::StyleNumber(CurrentStyleName()))); }

// ------------------------------------------------ finding, printing, pages

void CAdvancePage::OnFind()
{
    m_findText = m_findBox->GetValue();
    if (m_findText.empty()) {
        ShowAlert("Please enter a search text.");
        return;
    }
    const int rows = int(m_itemList->GetCount());
    // The list can have become shorter since the last search, as placing an item takes its row
    // out.
    if (m_findIndex >= rows)
        m_findIndex = 0;
    // The search goes on behind the last hit. With hits in rows 2 and 7, the first call selects 2,
    // the second 7, the third finds nothing and clears the selection, and the fourth starts again
    // at 2. A changed search text does not reset the position.
    for (int row = m_findIndex; row < rows; ++row)
        if (Contains(m_itemList->GetString(unsigned(row)), m_findText)) {
            m_itemList->SetSelection(row);
            m_findIndex = row + 1;
            return;
        }
    m_itemList->SetSelection(wxNOT_FOUND);
    m_findIndex = 0;
}

void CAdvancePage::OnPrintPage()
{
    // The print command prints the page the pane shows as it stands.
    m_host.DesignViewValues().displayKind = "ORDERFORM";
    m_host.PrintDesignedPage();
    // A fixed value, not the one from before the call: the window works with the catalog page
    // kind, which ShowPreviewFile and OnRefreshPage set as well.
    m_host.DesignViewValues().displayKind = "CATALOGPAGE";
}

void CAdvancePage::OnRefreshPage()
{
    // When the size check fails, the lists and the preview stay as they are.
    if (!m_engine.CheckPageSizes())
        return;
    m_host.DesignViewValues().displayKind = "CATALOGPAGE";
    wxBusyCursor wait;
    FillPageList();
    PreviewPage();
}

void CAdvancePage::OnPageNumberChange()
{
    const wxString text = m_pageNumber->GetValue();
    // The box is empty for a moment while the user replaces the number, so this is no mistake to
    // report.
    if (text.empty())
        return;
    // A number beyond what a page number holds is refused, never read as
    // some other page.
    long long number = 0;
    if (!text.ToLongLong(&number) || number < 1 || number > INT_MAX) {
        ShowAlert("Please enter an integer.");
        // Puts the current page back after a refusal such as "0"; no text event follows, so the
        // alert is not repeated.
        m_pageNumber->ChangeValue(wxString::Format("%ld", m_engine.m_currentPage));
        return;
    }
    if (number == m_engine.m_currentPage)
        return;
    // The engine is set one page short and then steps forward, so a typed number takes the same
    // way as the Next button: 7 sets 6 and steps to 7, and 1 sets 0 and steps to 1. This relies on
    // OnNextPage going up by exactly one.
    m_engine.m_currentPage = long(number) - 1;
    m_engine.OnNextPage();
}

// -------------------------------------------------------- the engine's host

void CAdvancePage::SetCurrentItemKey(const wxString& key) { m_host.DesignViewValues().currentItemKey = key; }

void CAdvancePage::SetDisplayKind(const wxString& kind) { m_host.DesignViewValues().displayKind = kind; }

void CAdvancePage::ShowPreviewFile(const wxString& path)
{
    m_host.ShowDesignedPage(path);
    m_host.DesignViewValues().displayKind = "CATALOGPAGE";
    // Redrawn with each preview shown, so the button follows the style line both when the style
    // changes and when another page comes up.
    ShowStylePicture();
    m_host.OnViewPageThumbnail();
}

void CAdvancePage::ShowAlert(const wxString& message) { CAlertDialog::Show(message); }

void CAdvancePage::ShowBand(const wxString& title, const wxString& description, BandColour colour)
{
    m_band->ShowMessage(title, description, BandColourOf(colour));
}

void CAdvancePage::ShowStatus(const wxString& text) { m_status->SetLabel(text); }

void CAdvancePage::ShowCurrentPage()
{
    // The engine has already set the page when this shows it, so the box must change without an
    // event that would start another page change.
    m_pageNumber->ChangeValue(wxString::Format("%ld", m_engine.m_currentPage));
    FillPageList();
}

void CAdvancePage::ShowFileError(const wxString& path, const wxString& reason)
{
    CAlertDialog::ShowFileError(path, reason);
}

void CAdvancePage::WarnNothingSelected() { ShowBand(kNotSelectedTitle, kNotSelectedText, kBandWarning); }
