/*
 * Holds the category template as one flat list in which the order of the strings carries the
 * structure.
 */
#include "viewer/DocumentCategories.h"

namespace viewer {

const StringList& DocumentCategoryTemplate()
{
    // Built on the first call and shared by reference afterwards, so the reference stays valid
    // while the program runs. Moving a string can change its category: "Deeds" belongs to the real
    // estate papers because it stands between that heading and the next one. A heading's text
    // after ":" must equal a name in the picture table, or CategoryIcon gives it picture 8.
    static const StringList kTemplate = {
        ":Real Estate Papers, Deeds, Titles, Mortgage",
        "Mortgage", "Deeds", "Titles", "Inspection Cert.", "Appraisal Documents", "Settlement Statements",
        "Contract of Sales", "Certificate of Occupancy", "Attorney's Correspondence", "Insurance Papers",
        ":Legal Documents, Law Office Records",
        "Disclosures", "Contacts", "Forms", "Court Documents",
        ":General Tax Records",
        "1040 s", "1032 s", "Tax Returns", "Itemized Items", "YTD Statements", "Dividend Statements",
        ":Wills and Trust, Estate documents",
        "Trust Documents", "Last Will and Testiments", "Attorney Documents",
        ":Rental Contracts for Landlords and Tentants",
        "Rents Documents", "Lease Documents", "Repair Records",
        ":Finacial and Investment Documents",
        "Bonds", "Business Expenses Receipts", "Dividend Statement",
        ":Insurance Documents",
        "Insurance Bills", "Insurance Claims", "Doctors Receipts and Bills", "Perscriptions Documents",
        ":Business Receipts and Sales Records",
        "Sales Reciepts", "Mis. Expenses",
        ":General Documents and Papers",
        "Personal Documents",
    };
    return kTemplate;
}

}  // namespace viewer
