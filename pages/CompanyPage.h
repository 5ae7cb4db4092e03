#pragma once
// The seller's two free pages, "About Us" and the return policy: a title and
// a body (plain text or HTML, taken as it stands) on a background picture of
// their own. The pictures are settings records of the owner "GENCOINFO".
#include "catalog/RecordList.h"

#include <wx/string.h>

namespace pages {

// Which of the two pages; the numbers are the company information dialog's
// page kinds.
enum CompanyPageKind : int { kAboutUsPage = 0, kReturnPolicyPage = 1 };

extern const wxString kCompanyInfoOwner;  // "GENCOINFO"
// The settings key of the page's background picture: "AbTxtUSBG" for About
// Us, "RetTxtBG" for the return policy.
const wxString& CompanyBackgroundKey(CompanyPageKind kind);

// The page's background picture path; "" when it has none.
wxString CompanyBackground(const RecordList& records, CompanyPageKind kind);
// Keeps the picture as the page's background; an empty picture removes it.
void StoreCompanyBackground(RecordList& records, CompanyPageKind kind, const wxString& picture);

// The heading and the text as the page shows them:
// "<H4>" title "</H4><p><p>" body.
wxString CompanyPageBody(const wxString& title, const wxString& body);

// The address of a picture file for a background attribute: "file:///" and
// the path (an absolute path keeps its one leading "/") through AttributePath.
// Blanks stay as they are.
wxString BackgroundAddress(const wxString& picture);

// The whole page: a white body with the background picture (the attribute is
// written also without one), then CompanyPageBody. Browsers close the body
// themselves, so the page ends with "</html>" alone.
wxString CompanyPageText(const wxString& background, const wxString& title, const wxString& body);

}  // namespace pages
