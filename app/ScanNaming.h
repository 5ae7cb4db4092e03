#pragma once
// Names of the page files of scanner acquisitions. Every page becomes a
// picture file in the scan folder named base name + running number + ".bmp";
// the running number continues across acquisitions, catalogs and runs through
// the counter that the catalog file keeps.
#include <wx/string.h>

class CScanNaming
{
public:
    // scanCounter: the shared counter as it stands when the frame is built.
    explicit CScanNaming(int scanCounter = 0);

    // Starts an acquisition and returns the path of its first page. A scan
    // folder that is a bare root ("C:\", "/") loses its separator so the page
    // path holds exactly one; an empty company name gives "ScanImage".
    // The shared counter is advanced.
    wxString BeginAcquisition(const wxString& scanFolder, const wxString& companyName,
                              int& scanCounter);

    // The path of the page the scanner delivers next: the first page of an
    // acquisition keeps the path of BeginAcquisition, each further page takes
    // the next number.
    wxString NextPagePath(int& scanCounter);

    int m_scanNumber = 0;
    wxString m_folder;       // the scan folder with its separator
    wxString m_baseName;
    wxString m_numberText;
    wxString m_pagePath;
    bool m_bFirstPageNamed = false;

private:
    void AdvanceNumber(int& scanCounter);
};
