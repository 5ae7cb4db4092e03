#pragma once
// What poppler's pdfinfo says of a PDF file that a test printed.
#include "platform/Launch.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/utils.h>

namespace pdfinfo {
// The value of one "Name: value" line of pdfinfo's report; "" when the file
// cannot be read as PDF or has no such line.
inline wxString Field(const wxString& pdfPath, const wxString& name)
{
    // wx splits the command into words itself (no shell); the test's
    // folders hold no quotes.
    wxArrayString output, errors;
    const long code = wxExecute("pdfinfo \"" + pdfPath + "\"", output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    platform::KeepChildSignalsOnMainThread();
    if (code != 0)
        return {};
    for (const wxString& line : output)
        if (line.StartsWith(name + ":"))
            return line.Mid(name.length() + 1).Trim(false).Trim(true);
    return {};
}

// The number of pages; -1 when the file is no readable PDF.
inline int PageCount(const wxString& pdfPath)
{
    long pages = -1;
    if (!Field(pdfPath, "Pages").ToLong(&pages))
        return -1;
    return static_cast<int>(pages);
}

// The text of the PDF as pdftotext reads it, pages in order; "" when it
// cannot be read.
inline wxString Text(const wxString& pdfPath)
{
    wxArrayString output, errors;
    const long code = wxExecute("pdftotext \"" + pdfPath + "\" -", output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    platform::KeepChildSignalsOnMainThread();
    if (code != 0)
        return {};
    wxString text;
    for (const wxString& line : output)
        text << line << "\n";
    return text;
}
}
