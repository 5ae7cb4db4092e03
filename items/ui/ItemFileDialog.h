#pragma once
// The open-file dialog of item entry: several files, each must exist. The
// chosen paths are kept in m_paths, in the order the dialog gives them.
#include <wx/filedlg.h>

class CItemFileDialog : public wxFileDialog
{
public:
    CItemFileDialog()
        : wxFileDialog(nullptr, "Insert from 1 to 10 items at a time from the directory below:", wxString(),
                       wxString(),
                       "All Files (*.*)|*|BitMap (*.bmp)|*.bmp|Jpeg Images (*.jpg)|*.jpg|"
                       "QuickTime Movie (*.mov) |*.mov|Tiff Files (*.tif)|*.tif|Gif Image (*.gif)|*.gif|"
                       "Documents(*.doc)|*.doc|Acrobat Documents (*.pdf)|*.pdf",
                       wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST)
    {
    }

    // Runs the dialog; the chosen paths, empty when it was cancelled.
    wxArrayString Choose()
    {
        if (ShowModal() != wxID_OK)
            return wxArrayString();
        if (m_paths.empty())
            GetPaths(m_paths);
        return m_paths;
    }

    // Filled by Choose, or beforehand by whoever answers the dialog.
    wxArrayString m_paths;
};
