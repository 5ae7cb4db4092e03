/*
 * Builds a new print order by moving items between two list boxes, each backed by a list of
 * records. The caller adds display lines and records in the same order before ShowModal, which
 * fills the current list. Row i of a box and entry i of its record list stand for the same item,
 * and MoveLine and Swap change both sides to keep it so. Line numbers run through the new list and
 * on into the current one. OnOK joins the records into m_finalOrder, which a cancelled dialog
 * leaves alone.
 */
#include "design/ui/ROPrintDia.h"

#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <utility>

CROPrintDia::CROPrintDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Reorganize the Print Sequence for the items.",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Resequence item printing.",
                                        "Your may select the order in which each item will be printed",
                                        platform::kHeaderSky),
             0, wxEXPAND);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    auto* info = new wxStaticText(box->GetStaticBox(), wxID_ANY,
                                  "Create a print sequence from your items by moving items from the Current Print "
                                  "Sequence into the New Print Sequence list by double clicking on the items.  "
                                  "Items from the New Print Sequence will be printed first. ");
    info->Wrap(560);
    box->Add(info, 0, wxALL, platform::kControlGap);
    top->Add(box, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Current Print Sequence:"));
    m_currentList = new wxListBox(this, IDC_CURRENT, wxDefaultPosition, wxSize(280, 280));
    left->Add(m_currentList, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "New Print Sequence:"));
    m_newList = new wxListBox(this, IDC_NEW, wxDefaultPosition, wxSize(280, 280));
    right->Add(m_newList, 1, wxEXPAND);
    auto* updown = new wxBoxSizer(wxVERTICAL);
    auto* up = new wxButton(this, IDC_MOVE_UP, "Move\nUp");
    platform::StyleButton(up, wxART_GO_UP, 100, "Move selected item up by one.");
    auto* down = new wxButton(this, IDC_MOVE_DOWN, "Move\nDown");
    platform::StyleButton(down, wxART_GO_DOWN, 100, "Move selected item down by one.");
    updown->AddStretchSpacer();
    updown->Add(up, 0, wxBOTTOM, platform::kControlGap);
    updown->Add(down);
    updown->AddStretchSpacer();
    lists->Add(left, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    lists->Add(right, 1, wxEXPAND | wxRIGHT, platform::kControlGap);
    lists->Add(updown, 0, wxEXPAND | wxRIGHT, platform::kDialogBorder);
    top->Add(lists, 1, wxEXPAND);

    auto* moveLeft = new wxButton(this, IDC_MOVE_LEFT, "Move Left");
    platform::StyleButton(moveLeft, wxART_GO_BACK, 100, "Move selected item out of the new sequence");
    auto* moveRight = new wxButton(this, IDC_MOVE_RIGHT, "Move Right");
    platform::StyleButton(moveRight, wxART_GO_FORWARD, 100, "Move selected item to the into the new sequence.");
    auto* moves = new wxBoxSizer(wxHORIZONTAL);
    moves->Add(moveLeft, 0, wxRIGHT, platform::kControlGap);
    moves->Add(moveRight);
    top->Add(moves, 0, wxLEFT | wxTOP, platform::kDialogBorder);
    platform::AddButtonRow(this, top,
                           {{wxID_OK, "OK", wxArtID(), 100, "Save all page sequencing and exit"},
                            {wxID_CANCEL, "Cancel", wxArtID(), 100, "Exit without saving the changes."}});
    SetSizerAndFit(top);

    // Double clicks and the two move buttons run the same methods, which act on the selected row.
    m_currentList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { MoveIntoNewSequence(); });
    m_newList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { MoveOutOfNewSequence(); });
    moveRight->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveIntoNewSequence(); });
    moveLeft->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveOutOfNewSequence(); });
    up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); });
    down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// An empty line is refused with false. Its record must then be left out as well, or every later
// row would be paired with the wrong record.
bool CROPrintDia::AddDisplayLine(const wxString& line)
{
    if (line.empty())
        return false;
    m_displayLines.push_back(line);
    return true;
}

bool CROPrintDia::AddItemRecord(const wxString& record)
{
    // Refused for the same reason as an empty line: lines and records have to stay in step.
    if (record.empty())
        return false;
    m_currentRecords.push_back(record);
    return true;
}

void CROPrintDia::OnInitDialog()
{
    m_currentList->Clear();
    m_newList->Clear();
    // The lines appear as the caller wrote them, and renumbering starts with the first move. A
    // line containing a colon should already have the form SequenceLine makes, because LineName
    // cuts at the first one.
    for (const wxString& line : m_displayLines)
        m_currentList->Append(line);
    if (m_currentList->GetCount() > 0)
        m_currentList->SetSelection(0);
}

int CROPrintDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

wxString CROPrintDia::SequenceLine(long number, const wxString& name)
{
    // Number 7 and "Hammer" give "00007:  Hammer". LineName relies on the colon and the two
    // blanks, so the two methods must change together.
    return wxString::Format("%05ld:  ", number) + name;
}

wxString CROPrintDia::LineName(const wxString& line)
{
    // Skips the colon and two blanks: in "00007:  Hammer" the colon is at 5 and the name starts at
    // 8. Only the first colon counts, so a numbered line keeps any colons within its name.
    const size_t colon = line.find(':');
    return colon == wxString::npos ? line : line.Mid(colon + 3);
}

void CROPrintDia::MoveLine(wxListBox* from, StringList& fromRecords, wxListBox* to, StringList& toRecords)
{
    const int sel = from->GetSelection();
    // Without a selection, or on an empty line, nothing moves.
    if (sel == wxNOT_FOUND || from->GetCount() == 0 || from->GetString(unsigned(sel)).empty())
        return;
    // The text is copied to the end of the other list before the row is deleted, as the index
    // means another row afterwards.
    to->Append(SequenceLine(long(to->GetCount()) + 1, LineName(from->GetString(unsigned(sel)))));
    from->Delete(unsigned(sel));
    // A record list shorter than its list box (a caller that handed in fewer
    // records than lines) moves what it has.
    if (size_t(sel) < fromRecords.size()) {
        toRecords.push_back(fromRecords[size_t(sel)]);
        fromRecords.erase(fromRecords.begin() + sel);
    }
    // Each move changes both lengths, so both lists need new numbers. With two new and three
    // current rows, moving one in gives 1 to 3 and 4 to 5.
    RenumberNewSequence();
    RenumberCurrentSequence();
    // The selection goes to the row above, or stays on the first, so moves can be repeated without
    // clicking again. An emptied list has no row to select.
    if (from->GetCount() > 0)
        from->SetSelection(sel > 0 ? sel - 1 : 0);
    to->SetSelection(int(to->GetCount()) - 1);
}

void CROPrintDia::MoveIntoNewSequence() { MoveLine(m_currentList, m_currentRecords, m_newList, m_newRecords); }

void CROPrintDia::MoveOutOfNewSequence() { MoveLine(m_newList, m_newRecords, m_currentList, m_currentRecords); }

// Exchanges two rows of the new list, and their records if both exist. The texts change places
// with their old numbers, which the renumbering then puts right. The selection follows the moved
// item, so pressing the button again carries it further.
void CROPrintDia::Swap(int line, int other)
{
    const wxString a = m_newList->GetString(unsigned(line));
    m_newList->SetString(unsigned(line), m_newList->GetString(unsigned(other)));
    m_newList->SetString(unsigned(other), a);
    if (size_t(line) < m_newRecords.size() && size_t(other) < m_newRecords.size())
        std::swap(m_newRecords[size_t(line)], m_newRecords[size_t(other)]);
    RenumberNewSequence();
    m_newList->SetSelection(other);
}

void CROPrintDia::MoveUp()
{
    const int sel = m_newList->GetSelection();
    if (sel == wxNOT_FOUND || m_newList->GetString(unsigned(sel)).empty())
        return;
    // The first row cannot go higher: the selection is cleared instead, and further presses do
    // nothing until a row is chosen.
    if (sel == 0) {
        RenumberNewSequence();
        m_newList->SetSelection(wxNOT_FOUND);
        return;
    }
    Swap(sel, sel - 1);
}

void CROPrintDia::MoveDown()
{
    const int sel = m_newList->GetSelection();
    if (sel == wxNOT_FOUND || m_newList->GetString(unsigned(sel)).empty())
        return;
    // The last row is treated as MoveUp treats the first: it stays in place and loses the
    // selection.
    if (unsigned(sel) + 1 >= m_newList->GetCount()) {
        RenumberNewSequence();
        m_newList->SetSelection(wxNOT_FOUND);
        return;
    }
    Swap(sel, sel + 1);
}

void CROPrintDia::RenumberNewSequence()
{
    // Rebuilds each line from its name and its position, so it can be run at any time without
    // piling up prefixes.
    for (unsigned i = 0; i < m_newList->GetCount(); ++i)
        m_newList->SetString(i, SequenceLine(long(i) + 1, LineName(m_newList->GetString(i))));
}

void CROPrintDia::RenumberCurrentSequence()
{
    // Numbering goes on where the new list ends: with two rows there, the first line here gets
    // "00003:  ".
    const long first = long(m_newList->GetCount());
    for (unsigned i = 0; i < m_currentList->GetCount(); ++i)
        m_currentList->SetString(i, SequenceLine(first + long(i) + 1, LineName(m_currentList->GetString(i))));
}

void CROPrintDia::OnOK()
{
    // The order comes from the records, not from the displayed text. With C moved into the new
    // list and A and B left behind, the result is C, A, B, so items never moved are still printed.
    m_finalOrder = m_newRecords;
    m_finalOrder.insert(m_finalOrder.end(), m_currentRecords.begin(), m_currentRecords.end());
    platform::EndDialog(this, wxID_OK);
}
