/*
 * Builds page paths from a folder, a base name and a running number shared with the caller by
 * reference. BeginAcquisition takes a number and fixes folder and name; NextPagePath then reuses
 * that first path once and takes a new number on each later call. BeginAcquisition must therefore
 * come first.
 */
#include "app/ScanNaming.h"

CScanNaming::CScanNaming(int scanCounter)
    : m_scanNumber(scanCounter > 0 ? scanCounter : 0)
{
}

void CScanNaming::AdvanceNumber(int& scanCounter)
{
    // A negative counter leaves the object's own number in charge: with 4 here and -1 passed in,
    // both become 5.
    if (scanCounter >= 0)
        m_scanNumber = scanCounter;
    ++m_scanNumber;
    m_numberText = wxString::Format("%d", m_scanNumber);
    scanCounter = m_scanNumber;
}

wxString CScanNaming::BeginAcquisition(const wxString& scanFolder, const wxString& companyName,
                                       int& scanCounter)
{
    // Stored folders may come in either separator style; the page path uses
    // the folder's own style.
    wxString folder = scanFolder;
    const wxChar sep = (folder.Find('\\') != wxNOT_FOUND && folder.Find('/') == wxNOT_FOUND) ? '\\' : '/';
    size_t separators = 0;
    for (wxChar c : folder)
        if (c == '\\' || c == '/')
            ++separators;
    // "C:\" becomes "C:" and gets its separator back below. The count is tested first, so Last()
    // is not reached for an empty folder.
    if (separators == 1 && (folder.Last() == '\\' || folder.Last() == '/'))
        folder.RemoveLast();

    m_baseName = companyName.empty() ? wxString("ScanImage") : companyName;
    AdvanceNumber(scanCounter);
    m_bFirstPageNamed = false;
    m_folder = folder + sep;
    m_pagePath = m_folder + m_baseName + m_numberText + ".bmp";
    return m_pagePath;
}

wxString CScanNaming::NextPagePath(int& scanCounter)
{
    if (m_bFirstPageNamed)
        AdvanceNumber(scanCounter);
    m_bFirstPageNamed = true;
    m_pagePath = m_folder + m_baseName + m_numberText + ".bmp";
    return m_pagePath;
}
