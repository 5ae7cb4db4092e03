/*
 * Builds the HTML of the seller's two free pages and keeps each page's background picture in the
 * settings records, storing and reading it under one owner and one key for each kind.
 */
#include "pages/CompanyPage.h"

#include "catalog/SettingsRecords.h"
#include "pages/PageText.h"

namespace pages {

const wxString kCompanyInfoOwner = "GENCOINFO";

const wxString& CompanyBackgroundKey(CompanyPageKind kind)
{
    static const wxString aboutUs = "AbTxtUSBG";
    static const wxString returns = "RetTxtBG";
    // Any kind other than kReturnPolicyPage falls to the About Us key. The returned reference
    // stays valid because both strings are static.
    return kind == kReturnPolicyPage ? returns : aboutUs;
}

wxString CompanyBackground(const RecordList& records, CompanyPageKind kind)
{
    return GetRecordValue(records, kCompanyInfoOwner, CompanyBackgroundKey(kind));
}

void StoreCompanyBackground(RecordList& records, CompanyPageKind kind, const wxString& picture)
{
    // With no record and no picture there is nothing to remove; storing would
    // leave an empty record behind.
    if (picture.empty() && FindRecordLine(records, kCompanyInfoOwner, CompanyBackgroundKey(kind)).empty())
        return;
    SetRecordValue(records, kCompanyInfoOwner, CompanyBackgroundKey(kind), picture);
}

wxString CompanyPageBody(const wxString& title, const wxString& body)
{
    return "<H4>" + title + "</H4><p><p>" + body;
}

wxString BackgroundAddress(const wxString& picture)
{
    // "/a.jpg" brings its own slash and needs only two in the prefix; "C:/a.jpg" gets all three
    // from it.
    return (picture.StartsWith("/") ? "file://" : "file:///") + AttributePath(picture);
}

wxString CompanyPageText(const wxString& background, const wxString& title, const wxString& body)
{
    return "<html><body bgcolor=\"#FFFFFF\" background=\"" + BackgroundAddress(background) + "\">" +
           CompanyPageBody(title, body) + "</html>";
}

}  // namespace pages
