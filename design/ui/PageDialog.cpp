/*
 * Spreads catalog items over numbered pages of 4, 6 or 12 places. m_workingList holds the header,
 * item and blank lines of the pages, while the holder list box shows the entries of m_currentPage
 * only; the item list box mirrors m_unplacedRecords row by row. Each move therefore changes a list
 * box and the matching data together. The caller loads records and page lines before ShowModal,
 * and its own page list is replaced only when Accept succeeds.
 */
#include "design/ui/PageDialog.h"

#include "catalog/ui/Alert1Dia1.h"
#include "design/ui/BandColour.h"
#include "design/PageList.h"
#include "platform/ui/DialogKit.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CPageDialog::kToolPagesMessage = wxString("Advance Page format is already being use for this catalog.") +
                                                "\nPlease continue to use the page format or reset the\n" +
                                                "catalog pages to use this feature.";

namespace {

const wxString kNormalTitle = "Page Arrangement.";
const wxString kNormalText = "Select your page arrangment by moving the items into the page holder.";
const wxString kMaximumTitle = "Maximum Item Per Page Warning";
const wxString kMaximumText =
    "Maximum items per page have been reached for this format. Change the Page Format to continue.";

// The button belongs to its parent window, which also deletes it, so callers can pass the result
// straight to a sizer.
wxButton* ToolButton(wxWindow* parent, int id, const wxString& label, const wxString& tip)
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    button->SetToolTip(tip);
    return button;
}

}  // namespace

// Both references are kept for the life of the dialog, so the caller's list and format must
// outlive it.
CPageDialog::CPageDialog(wxWindow* parent, StringList& pageList, int& pageFormat)
    : wxDialog(platform::DialogParent(parent), IDD, "Product Page Organization", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_viewPageList(pageList), m_pageFormat(pageFormat)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_band = new platform::DialogHeader(this, kNormalTitle, kNormalText, BandColourOf(kBandNormal));
    top->Add(m_band, 0, wxEXPAND);

    auto* settings = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(new wxStaticText(this, wxID_ANY, "Page Format:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  platform::kControlGap);
    const wxString formats[] = {"4   Per Page", "6   Per Page", "12 Per Page"};
    m_format = new wxChoice(this, IDC_FORMAT, wxDefaultPosition, wxDefaultSize, 3, formats);
    settings->Add(m_format, 0, wxRIGHT, platform::kDialogBorder);
    settings->Add(new wxStaticText(this, wxID_ANY, "Page:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  platform::kControlGap);
    m_pageBox = new wxTextCtrl(this, IDC_PAGE, "1", wxDefaultPosition, wxSize(60, -1), wxTE_READONLY);
    settings->Add(m_pageBox, 0, wxRIGHT, platform::kControlGap);
    settings->Add(ToolButton(this, IDC_PREV, "Prev", "Go to the previous page."), 0, wxRIGHT, platform::kControlGap);
    settings->Add(ToolButton(this, IDC_NEXT, "Next", "Go to the next page"));
    top->Add(settings, 0, wxALL, platform::kDialogBorder);

    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(new wxStaticText(this, wxID_ANY, "Page Header:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                platform::kControlGap);
    m_headerBox = new wxTextCtrl(this, IDC_HEADER);
    header->Add(m_headerBox, 1);
    top->Add(header, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    m_itemList = new wxListBox(this, IDC_ITEMS, wxDefaultPosition, wxSize(240, 260));
    lists->Add(m_itemList, 1, wxEXPAND);
    auto* moves = new wxBoxSizer(wxVERTICAL);
    moves->Add(ToolButton(this, IDC_MOVE_IN, ">", "Move selected item to the page holder"), 0, wxBOTTOM,
               platform::kControlGap);
    moves->Add(ToolButton(this, IDC_MOVE_OUT, "<", "Move selected item out of the page holder."), 0, wxBOTTOM,
               platform::kControlGap);
    moves->Add(ToolButton(this, IDC_UP, "Up", "Move selected item up by one."), 0, wxBOTTOM, platform::kControlGap);
    moves->Add(ToolButton(this, IDC_DOWN, "Down", "Move selected item down by one."), 0, wxBOTTOM,
               platform::kControlGap);
    moves->Add(ToolButton(this, IDC_BLANK, "[__]", "Insert blank items at the end of the page holder"));
    lists->Add(moves, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, platform::kDialogBorder);
    m_holder = new wxListBox(this, IDC_HOLDER, wxDefaultPosition, wxSize(240, 260));
    lists->Add(m_holder, 1, wxEXPAND);
    top->Add(lists, 1, wxEXPAND | wxALL, platform::kDialogBorder);

    platform::AddButtonRow(this, top,
                           {{wxID_OK, "OK", wxArtID(), 0, "Save all page arrangements and exit"},
                            {wxID_CANCEL, "Cancel", wxArtID(), 0, "Exit without saving the changes."}});
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveIn(); }, IDC_MOVE_IN);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveOut(); }, IDC_MOVE_OUT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); }, IDC_UP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); }, IDC_DOWN);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { InsertBlank(); }, IDC_BLANK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PreviousPage(); }, IDC_PREV);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NextPage(); }, IDC_NEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); }, wxID_OK);
    m_itemList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { MoveIn(); });
    m_holder->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { MoveOut(); });
    m_format->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { ChangeFormat(e.GetSelection()); });
}

int CPageDialog::AllowedCount(int format)
{
    // The numbers follow the rows of the format choice: 0 gives 4, 1 gives 6 and 2 gives 12.
    // Anything else falls back to 4, in step with ShowModal, which then selects row 0.
    switch (format) {
    case 1:
        return 6;
    case 2:
        return 12;
    default:
        return 4;
    }
}

// To be called before ShowModal, which copies the unplaced records into the item list once; a
// record added later would have no row there and upset the match by row number.
bool CPageDialog::AddUnplacedRecord(const wxString& record)
{
    return pagelist::AddUnplaced(record, m_unplacedRecords);
}

void CPageDialog::LoadPageListLine(const wxString& line)
{
    pagelist::LoadLine(line, Lists());
}

int CPageDialog::ShowModal()
{
    // An unknown format is shown as the first row, but the caller's value stays as it is until the
    // user picks another one.
    m_format->SetSelection(m_pageFormat >= 0 && m_pageFormat <= 2 ? m_pageFormat : 0);
    m_allowedCount = AllowedCount(m_pageFormat);
    m_currentPage = 1;
    m_pageBox->ChangeValue("1");
    // When page 1 has a header this dialog can't edit, the message is shown and the caller gets
    // wxID_CANCEL without the window ever opening.
    if (!ShowPage(1)) {
        CAlertDialog::Show(kToolPagesMessage);
        return wxID_CANCEL;
    }
    // Filled in the order of m_unplacedRecords, so that row n is record n. MoveIn depends on this.
    m_itemList->Clear();
    for (const wxString& record : m_unplacedRecords)
        m_itemList->Append(pagelist::ShownName(record));
    return wxDialog::ShowModal();
}

// Lets one pagelist call change the working lines and both record lists together, so that they
// don't drift apart.
pagelist::WorkingLists CPageDialog::Lists() { return {m_workingList, m_unplacedRecords, m_placedRecords}; }

wxString CPageDialog::Prefix() const { return pagelist::PagePrefix(m_currentPage); }

bool CPageDialog::ShowPage(long page)
{
    // The holder is rebuilt from the working list in its order, so a row number is also the
    // entry's position within the page. MoveOut, MoveUp and MoveDown pass that row on to the
    // pagelist functions.
    m_holder->Clear();
    m_shownHeader.clear();
    for (const wxString& line : m_workingList) {
        // The header box is set only when the page has a header line. Callers that change pages
        // empty it beforehand, or the text of the page they left would remain.
        if (pagelist::IsHeaderLineOf(line, page)) {
            const wxString text = pagelist::HeaderText(line);
            // A tab separates the title from text properties, which the plain header box has no
            // place for, so such a page is refused.
            if (text.Contains("\t"))
                return false;
            m_headerBox->ChangeValue(text);
            m_shownHeader = text;
        } else if (pagelist::IsBlankLineOf(line, page)) {
            m_holder->Append(pagelist::kBlankText);
        } else if (pagelist::IsEntryLineOf(line, page)) {
            m_holder->Append(pagelist::ShownName(line));
        }
    }
    return true;
}

void CPageDialog::StoreHeader()
{
    const wxString text = m_headerBox->GetValue();
    // An unchanged header needs no work. An empty box is ignored as well, so clearing it does not
    // remove a header already stored.
    if (text.empty() || text == m_shownHeader)
        return;
    // The old line is rebuilt from the text last shown, because that is how it is found in the
    // working list.
    const wxString old = pagelist::MakeHeaderLine(m_currentPage, m_shownHeader);
    for (size_t i = 0; i < m_workingList.size(); ++i)
        if (m_workingList[i].Contains(old)) {
            // Only the first match is removed, and the loop ends at once because erasing shifts
            // the indexes behind it.
            m_workingList.erase(m_workingList.begin() + std::ptrdiff_t(i));
            break;
        }
    const wxString line = pagelist::MakeHeaderLine(m_currentPage, text);
    const wxString prefix = Prefix();
    // The header goes in front of the first line that carries this page's prefix, so that it leads
    // its page. When the page has no lines yet, the search returns the end and the header is
    // appended.
    auto at = std::find_if(m_workingList.begin(), m_workingList.end(),
                           [&](const wxString& l) { return l.Contains(prefix); });
    m_workingList.insert(at, line);
    // Remembered as shown, so that storing again without an edit changes nothing.
    m_shownHeader = text;
}

void CPageDialog::NormalBand() { m_band->ShowMessage(kNormalTitle, kNormalText, BandColourOf(kBandNormal)); }

void CPageDialog::Warn(const wxString& title, const wxString& description)
{
    m_band->ShowMessage(title, description, BandColourOf(kBandWarning));
}

// Also shows the warning when it returns true, so callers just stop. A count equal to the limit is
// full: with 6 per page, a fifth row still leaves room and a sixth does not.
bool CPageDialog::HolderFull()
{
    if (static_cast<int>(m_holder->GetCount()) < m_allowedCount)
        return false;
    Warn(kMaximumTitle, kMaximumText);
    return true;
}

void CPageDialog::MoveIn()
{
    const int row = m_itemList->GetSelection();
    // HolderFull is tested last because it changes the band; with no item selected the method ends
    // without a message.
    if (row == wxNOT_FOUND || m_itemList->IsEmpty() || HolderFull())
        return;
    NormalBand();
    m_holder->Append(m_itemList->GetString(unsigned(row)));
    m_itemList->Delete(unsigned(row));
    // The list box row has just been deleted, so the same row must leave m_unplacedRecords to keep
    // the two in step. The record is copied before the erase, which would destroy it.
    if (size_t(row) < m_unplacedRecords.size()) {
        const wxString record = m_unplacedRecords[size_t(row)];
        m_unplacedRecords.erase(m_unplacedRecords.begin() + row);
        m_placedRecords.push_back(record);
        pagelist::InsertAfterPage(m_workingList, m_currentPage, pagelist::MakeItemLine(m_currentPage, record));
    }
    // The row above is selected next, so removing row 3 selects row 2, and removing row 0 selects
    // the new row 0. The button can thus be pressed again without a click in the list.
    if (!m_itemList->IsEmpty())
        m_itemList->SetSelection(row > 0 ? row - 1 : 0);
    m_holder->SetSelection(int(m_holder->GetCount()) - 1);
}

void CPageDialog::InsertBlank()
{
    if (HolderFull())
        return;
    NormalBand();
    // A blank takes up a place like an item does, which is how a page with too few items can be
    // completed.
    m_holder->Append(pagelist::kBlankText);
    pagelist::InsertAfterPage(m_workingList, m_currentPage, pagelist::MakeBlankLine(m_currentPage));
    m_holder->SetSelection(int(m_holder->GetCount()) - 1);
}

void CPageDialog::MoveOut()
{
    const int row = m_holder->GetSelection();
    if (row == wxNOT_FOUND || m_holder->IsEmpty())
        return;
    // Copied before the row is deleted below, since the text is needed both to find the entry and
    // to show it in the item list.
    const wxString text = m_holder->GetString(unsigned(row));
    if (text.empty())
        return;
    // The item list and the unplaced records stay in step.
    if (pagelist::RemoveEntry(Lists(), m_currentPage, row, text))
        m_itemList->Append(text);
    // The holder row goes in either case; the result of RemoveEntry decides only whether the text
    // returns to the item list.
    m_holder->Delete(unsigned(row));
    if (!m_holder->IsEmpty())
        m_holder->SetSelection(row > 0 ? row - 1 : 0);
    // Selects the item just returned, which was appended last. With an empty list this gives -1,
    // which is wxNOT_FOUND and selects nothing.
    m_itemList->SetSelection(int(m_itemList->GetCount()) - 1);
    // The page can still be over the limit after a change to a smaller format. With 12 rows and a
    // limit of 4, the warning stays until 8 rows have been moved out.
    if (static_cast<int>(m_holder->GetCount()) > m_allowedCount)
        Warn(kMaximumTitle, kMaximumText);
    else
        NormalBand();
}

// The shared test of MoveUp and MoveDown: gives the selected row, or wxNOT_FOUND when there is
// nothing to move. Only a blank is refused with a message.
int CPageDialog::MovableRow()
{
    const int row = m_holder->GetSelection();
    if (m_holder->IsEmpty() || row == wxNOT_FOUND)
        return wxNOT_FOUND;
    const wxString text = m_holder->GetString(unsigned(row));
    if (text.empty())
        return wxNOT_FOUND;
    if (text.Contains(pagelist::kBlankText)) {
        m_band->ShowMessage("You can not move a blank item.",
                            "Remove the blank item or move the actual item into the correct position.",
                            BandColourOf(kBandConfirm));
        return wxNOT_FOUND;
    }
    return row;
}

void CPageDialog::MoveUp()
{
    const int row = MovableRow();
    if (row == wxNOT_FOUND)
        return;
    // The top row has nothing above it to change places with, so only the selection is dropped.
    if (row == 0) {
        m_holder->SetSelection(wxNOT_FOUND);
        return;
    }
    // A copy is inserted above and the original, now one row lower, is deleted. For row 2 the copy
    // goes to row 1, the original slides to 3 and is removed there, and row 1 is selected.
    m_holder->Insert(m_holder->GetString(unsigned(row)), unsigned(row - 1));
    m_holder->Delete(unsigned(row + 1));
    m_holder->SetSelection(row - 1);
    // The working list follows with the row as it was before the move and the step upwards, or
    // ShowPage would bring back the old order.
    pagelist::SwapEntries(Lists(), m_currentPage, row, -1);
}

void CPageDialog::MoveDown()
{
    const int row = MovableRow();
    // The last row can't go further down.
    if (row == wxNOT_FOUND || row + 1 >= int(m_holder->GetCount()))
        return;
    // The copy goes behind the next row, hence the 2. For row 1 it is inserted at 3, and deleting
    // the original at 1 brings it to 2, the row then selected.
    m_holder->Insert(m_holder->GetString(unsigned(row)), unsigned(row + 2));
    m_holder->Delete(unsigned(row));
    m_holder->SetSelection(row + 1);
    pagelist::SwapEntries(Lists(), m_currentPage, row, +1);
}

void CPageDialog::PreviousPage()
{
    // The header is stored before the page number changes, because StoreHeader files the text
    // under m_currentPage.
    StoreHeader();
    m_headerBox->ChangeValue(wxString());
    if (m_currentPage - 1 <= 0) {
        m_band->ShowMessage("First Page", "This is the first page, it is not possible to view the previous page.",
                            BandColourOf(kBandEnd));
        m_currentPage = 1;
        return;
    }
    // Going back does not require a complete page, unlike NextPage, so an unfinished page can be
    // left this way.
    --m_currentPage;
    m_pageBox->ChangeValue(wxString::Format("%ld", m_currentPage));
    ShowPage(m_currentPage);
}

void CPageDialog::NextPage()
{
    // With 4 per page, three rows stop the user here. The test comes before anything is stored or
    // cleared, so the page stays as it was.
    if (static_cast<int>(m_holder->GetCount()) < m_allowedCount) {
        Warn("This page is not complete.", "You can not go to the next page until this page is complete.\n"
                                           "You may need to insert blank items to complete the page.");
        return;
    }
    const bool nextHasEntries =
        std::any_of(m_workingList.begin(), m_workingList.end(),
                    [&](const wxString& l) { return pagelist::IsEntryLineOf(l, m_currentPage + 1); });
    // A new page makes sense only while items are left to place. With none left, the user can
    // still go on to a next page that already has entries.
    if (m_itemList->IsEmpty() && !nextHasEntries) {
        m_band->ShowMessage("No more items to move...", "There are no additional items to be entered on a new page.",
                            BandColourOf(kBandEnd));
        return;
    }
    // Same order as in PreviousPage: store under the old number, empty the box, then count up and
    // show.
    StoreHeader();
    m_headerBox->ChangeValue(wxString());
    ++m_currentPage;
    m_pageBox->ChangeValue(wxString::Format("%ld", m_currentPage));
    ShowPage(m_currentPage);
    // Removes a warning left from the page before, since the new page starts afresh.
    NormalBand();
}

void CPageDialog::ChangeFormat(int index)
{
    // This is a reference to the caller's format, so the choice takes effect at once and Cancel
    // does not take it back.
    m_pageFormat = index;
    m_allowedCount = AllowedCount(index);
    // A smaller format removes no rows; going from 12 to 4 with 12 rows shown only warns, and the
    // user moves the surplus out.
    if (static_cast<int>(m_holder->GetCount()) > m_allowedCount)
        Warn("Maxium Item Per Page Warning", "Maximum items per page have been reached for this format.");
    else
        NormalBand();
}

void CPageDialog::Accept()
{
    // This looks at the page on screen; the other pages are not counted here.
    if (static_cast<int>(m_holder->GetCount()) < m_allowedCount) {
        Warn("This page is not complete.", "You may need to insert blank items to complete the page.");
        return;
    }
    // Stored before the tests below, so that a header just typed on page 1 is already in the
    // working list when it is looked for.
    StoreHeader();
    // With no page lines at all there is no first page to require a header of, and the empty
    // arrangement can be saved.
    if (!m_workingList.empty()) {
        // Page 1 is searched for whichever page is on screen, so the user may have to go back to
        // enter its header.
        const auto header = std::find_if(m_workingList.begin(), m_workingList.end(),
                                         [](const wxString& l) { return pagelist::IsHeaderLineOf(l, 1); });
        if (header == m_workingList.end()) {
            Warn("No header text for the first page was found.",
                 "The first page must contain a Header. Enter the header text for the first page to continue.");
            return;
        }
        // The length is that of the whole stored line and not only of the title the user typed.
        if (header->length() < 12) {
            Warn("First page header message.", "The header text for the first page is too short.");
            return;
        }
    }
    // The only place where the caller's page list changes. The early returns above leave it
    // untouched and the dialog open, and Cancel never gets here.
    m_viewPageList = pagelist::WriteBack(m_workingList, m_unplacedRecords);
    platform::EndDialog(this, wxID_OK);
}
