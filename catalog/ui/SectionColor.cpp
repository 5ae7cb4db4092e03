/*
 * Edits the caller's three section colours and two picture records in place. The constructor shows
 * the stored colours in the pickers, and OnApply, OnResetTreeColor and ChoosePicture write through
 * the references m_sectionColors and m_settingsRecords, so both objects must outlive the dialog
 * and Cancel takes nothing back. The two callbacks are optional and are set after construction,
 * before ShowModal, which enables the picture buttons by them.
 */
#include "catalog/ui/SectionColor.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Colour values this low (black and the darkest reds) mean no colour chosen.
constexpr long kLeastColor = 100;

const char* const kOwner = "GENREC";

}

CSectionColor::CSectionColor(wxWindow* parent, std::array<long, 3>& sectionColors, RecordList& settingsRecords)
    : wxDialog(platform::DialogParent(parent), IDD, "Assign Section Background Colors"),
      m_sectionColors(sectionColors), m_settingsRecords(settingsRecords)
{
    m_header = new platform::DialogHeader(this, "Change the search results background colors",
                                          "Select your background colors below.", platform::kHeaderBlue, 20);

    const char* const labels[3] = {"Item List Background Color:", "Search Result Background Color:",
                                   "Index Result Background Color:"};
    auto* grid = new wxFlexGridSizer(3, platform::kControlGap, platform::kControlGap);
    grid->AddGrowableCol(0);
    // Each pass fills one row of three cells: label, picker and button. The row number is also the
    // index into m_sectionColors and the offset from IDC_LIST_COLOR, so row 2 gets 1240, which is
    // IDC_INDEX_COLOR; the three ids must stay consecutive.
    for (int i = 0; i < 3; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, labels[i]), 0, wxALIGN_CENTER_VERTICAL);
        m_pickers[static_cast<size_t>(i)] = new wxColourPickerCtrl(this, IDC_LIST_COLOR + i, *wxBLACK);
        grid->Add(m_pickers[static_cast<size_t>(i)], 0, wxALIGN_CENTER_VERTICAL);
        if (i == 0) {
            auto* reset = new wxButton(this, IDC_RESET_TREE, "Reset List\nTree Color");
            platform::StyleButton(reset, wxART_UNDO, 0, wxString());
            reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetTreeColor(); });
            grid->Add(reset, 0, wxEXPAND);
        } else {
            const int id = i == 1 ? IDC_SEARCH_PICTURE : IDC_INDEX_PICTURE;
            auto* picture = new wxButton(this, id, "Use Picture Background");
            platform::StyleButton(picture, wxART_NORMAL_FILE, 0, wxString());
            // The row number is captured by value because the click comes long after the loop has
            // ended.
            picture->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { i == 1 ? OnSearchPicture() : OnIndexPicture(); });
            grid->Add(picture, 0, wxEXPAND);
        }
    }
    auto* apply = new wxButton(this, IDC_APPLY, "Apply");
    platform::StyleButton(apply, wxART_TICK_MARK, 0, wxString());
    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); });

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(grid, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    top->Add(apply, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK, 200, buttontips::kFinish},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 200, buttontips::kCancel}});
    SetSizerAndFit(top);

    // A stored value of 0 or less leaves the picker black, which OnApply reads as no colour
    // chosen, so an unset section stays unset.
    for (size_t i = 0; i < 3; ++i)
        if (m_sectionColors[i] > 0)
            m_pickers[i]->SetColour(wxColour(static_cast<unsigned long>(m_sectionColors[i])));
}

int CSectionColor::ShowModal()
{
    // The picture chooser is given after construction.
    for (int id : {IDC_SEARCH_PICTURE, IDC_INDEX_PICTURE})
        FindWindow(id)->Enable(static_cast<bool>(m_choosePicture));
    return wxDialog::ShowModal();
}

void CSectionColor::OnApply()
{
    for (size_t i = 0; i < 3; ++i) {
        // GetRGB packs the colour as blue-green-red with red in the lowest byte. A pure red of 100
        // gives 100 and is passed over, a pure red of 101 is taken, and so is a green of 1, which
        // gives 256. A section passed over keeps its earlier colour.
        const long color = static_cast<long>(m_pickers[i]->GetColour().GetRGB());
        if (color <= kLeastColor)
            continue;
        m_sectionColors[i] = color;
        // Section 0 is the item list, the one section with a callback to show its colour at once;
        // the others are just stored.
        if (i == 0 && m_setTreeBkColor)
            m_setTreeBkColor(color);
    }
}

void CSectionColor::OnResetTreeColor()
{
    m_sectionColors[0] = kDefaultTreeColor;
    // The picker must follow the reset, or the next Apply would write its old colour back.
    m_pickers[0]->SetColour(wxColour(static_cast<unsigned long>(kDefaultTreeColor)));
    if (m_setTreeBkColor)
        m_setTreeBkColor(kDefaultTreeColor);
}

void CSectionColor::OnSearchPicture() { ChoosePicture(m_searchPicture, "SearchBK"); }

void CSectionColor::OnIndexPicture() { ChoosePicture(m_indexPicture, "IndexBK"); }

void CSectionColor::ChoosePicture(wxString& picture, const wxString& key)
{
    if (!m_choosePicture)
        return;
    // The member takes the recorded picture first, so it holds the current one even when the
    // chooser is cancelled. The chooser works on a copy, which keeps a cancelled choice out of the
    // member and the records.
    picture = GetRecordValue(m_settingsRecords, kOwner, key);
    wxString chosen = picture;
    if (!m_choosePicture(chosen))
        return;
    picture = chosen;
    // No picture and no record: nothing to remove, and no empty record to add.
    if (!chosen.empty() || !FindRecordLine(m_settingsRecords, kOwner, key).empty())
        SetRecordValue(m_settingsRecords, kOwner, key, chosen);
}
