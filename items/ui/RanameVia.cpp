/*
 * Builds a modal prompt whose result is one file pattern; no file is touched here. The constructor
 * lays out a list and two buttons, and ShowModal applies the caller's title. A caller may fill
 * m_captionText first and reads m_extension once wxID_OK comes back.
 */
#include "items/ui/RanameVia.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

CRanameVia::CRanameVia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Rename Files Base On Subcategory Names")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Please select the 3 letter file extension for the file type that you wish to "
                                  "rename base on the Subcategory:");
    text->Wrap(360);
    top->Add(text, 0, wxALL, 10);
    const wxString patterns[] = {"*.bmp", "*.jpg", "*.tif", "*.gif", "*.png", "*.jpeg", "*.mp3", "*.avi",
                                 "*.BMP", "*.JPG", "*.GIF", "*.TIF", "*.PNG", "*.JPEG", "*.MP3", "*.AVI"};
    // Lower and upper case patterns are separate entries because the chosen text is returned
    // exactly as listed.
    m_combo = new wxComboBox(this, IDC_EXTENSION, wxString(), wxDefaultPosition, wxDefaultSize,
                             WXSIZEOF(patterns), patterns, wxCB_READONLY);
    top->Add(m_combo, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Rename", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const int sel = m_combo->GetSelection();
        // With nothing selected the dialog stays open and m_extension keeps its value, so wxID_OK
        // comes with a listed pattern.
        if (sel == wxNOT_FOUND)
            return;
        m_extension = m_combo->GetString(unsigned(sel));
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CRanameVia::ShowModal()
{
    // An empty caption keeps the title set by the constructor.
    if (!m_captionText.empty())
        SetTitle(m_captionText);
    return wxDialog::ShowModal();
}
