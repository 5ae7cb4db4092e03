/*
 * Walks the folders of one category at a time from two flat string lists, and lets an instance
 * extend its own template. SelectCategory has to come first: it sets one cursor in the template
 * and one in the list behind g_pViewCustomFolders. Repeated GetNextSubCategory calls then use up
 * the custom cursor before they touch the template one. AddSubCategory and AddFolderPairs change
 * the instance's template, while the custom lines are shared by the instances and are read here,
 * not written.
 */
#include "items/CatSubInfo.h"

StringList* g_pViewCustomFolders = nullptr;

namespace {
// A custom folder line belongs to a category when it holds the name followed
// by a TAB, not at its very start (the line starts with ":").
bool LineOfCategory(const wxString& line, const wxString& name)
{
    // Find gives -1 for no match and 0 for a match at the start, so this test rejects both. The
    // TAB in the search text makes the name end where the folder begins: "Gold" does not match
    // ":Gold Rings" + TAB + "Bands".
    return line.Find(name + "\t") > 0;
}
} // namespace

const StringList& CCatSubInfo::BuiltInTemplate()
{
    // Order carries meaning: a folder belongs to the nearest header above it, so moving a string
    // across a header changes its category. A repeated string is enumerated as often as it stands;
    // "Watches" comes twice for "Jewelry Catalog".
    static const StringList kTemplate = {
        ":Jewelry Catalog",
        "Sale Items", "Necklaces", "Sets", "Earrings", "Rings", "Pearls", "Bracelets",
        "Specials", "Diamonds", "Watches", "Pendents", "Men's Jewelry", "Watches",
        "Featured Jewerly", "Gifts", "Custom Items", "Birth Stones", "Wholesale",
        "Wholesale Diamonds", "Antiques", "Wedding Bands", "Engagement Rings",
        "Anniversary Rings", "Silver", "Stones", "Gold", "Gold Rings", "Note", "Settings",

        ":Legal Documents, Law Office Records",
        "Disclosures", "Contacts", "Forms", "Court Documents", "Trust Documents",
        "Last Will and Testiments", "Attorney Documents",

        ":General Tax Records",
        "Form 1040 S", "Form 1032 S", "Form 1040 A", "Form 1040", "Schedule A",
        "Schedule B", "Schedule C", "Schedule D", "Schedule D-1", "Schedule E",
        "Schedule SE", "Form 2106", "Form 4562", "Form 4684", "Form 4797", "Form 6251",
        "Tax Tables", "Earned Income Credit Table", "Tax Returns", "Itemized Items",
        "YTD Statements", "Dividend Statements",

        ":Residential",
        "Bedrooms", "Bathrooms", "Dining room", "Exterior", "Backyard", "Garage",
        "Living room", "Kid's room", "Floor plans", "Neighborhood", "Extras", "Basement",
        "Den", "Attic", "Kitchen", "Guest rooms", "Garden", "General Home Description",
        "Video Tour", "Sunroom", "Front Porch/Deck", "Back Porch/Deck", "Laundry Room",
        "Mortgage", "Deeds", "Title Insurance", "Inspection Cert.", "Appraisal Documents",
        "Settlement Statements", "Contract of Sales", "Certificate of Occupancy",
        "Attorney's Correspondence", "Insurance Papers", "Title Search", "Credit Report",
        "Home Warrenty", "Survey", "Disclosure Statements", "Compliance Agreements", "Note",
        "Escrow Documents", "Beneficiary Statement", "Copy of Checks", "Inspection Report",

        ":Rental Contracts for Landlords and Tentants",
        "Rent Documents", "Lease Documents", "Repair Records",

        ":Finacial and Investment Documents",
        "Bonds", "Business Expenses Receipts", "Dividend Statement", "IRA", "Stocks",
        "Bonds", "401K", "Annual Reports", "Annunity", "American Depository Receipts",
        "Large - Cap Stocks", "Close - Ended Funcs", "Mutual Funds", "Blue Chip Stock",
        "Broken Information forms", "Capital Gain", "Insurance Bond", "Roth IRA",
        "Rollover Statement",

        ":Resturant Menu",
        "Salads", "First Courses", "Soups", "Pizza", "Pasta", "Drinks", "Wines",
        "Red Wines", "White Wines", "Fish", "Sea Food", "Desserts", "Specials",
        "Recommandations", "Cheif Specials", "International Menu", "Appetizer", "Dinners",
        "Launch", "Breakfast", "Cheese", "Art", "Location",

        ":Computer Store Catalog",
        "CD-R Disk", "Specials", "Custom Built Computers", "Computers", "Monitors",
        "Hard Disks", "Mices", "Mouse Pads", "Floppy Disk", "Mother Boards", "Cases",
        "Keyboards", "Software", "Games", "Business Apps", "CD/DVD Drives", "CD/RW Drives",
        "CD-RW Disk", "CD-ROM Drives", "Network Cards", "Flat Screen Monitors", "CPUs",
        "Power Supply", "Sound Cards", "Video Cards", "Speakers", "Network Cables",
        "Zip Drives", "Zip Disk", "Floppy Disk", "Floppy Drives", "Joystick", "Game Pads",
        "Ordering Information", "General Information", "Order Forms", "Printers",
        "Copy Paper/Printer Paper", "Fax Machines", "Copy Machines",

        ":General Documents and Papers",
        "Personal Documents", "Office Documents", "MS-Word documents", "HTML Pages",
        "Pictures", "PDF Documents", "Insurance Bills", "Insurance Claims",
        "Doctors Receipts and Bills", "Perscriptions Documents", "Life", "Health", "Car",
        "Disability", "Glasses", "Home", "Item", "Travel",

        ":Project Plans",
        "Schedules",
    };
    return kTemplate;
}

// The table is copied into the member, so adding folders to this instance leaves the built-in list
// and the other instances as they were.
CCatSubInfo::CCatSubInfo()
    : m_template(BuiltInTemplate())
{
}

CCatSubInfo::CCatSubInfo(const StringList& table)
    : m_template(table)
{
}

CCatSubInfo::~CCatSubInfo() = default;

std::size_t CCatSubInfo::SelectCategory(const wxString& name)
{
    m_category = name;
    const wxString key = ":" + name;

    std::size_t pos = 0;
    m_currentLine = m_template.empty() ? wxString() : m_template[0];
    // The scan stops on the header or on the last string, so m_currentLine tells afterwards which
    // it was. With an empty table it is "", which cannot equal key because key holds at least ":".
    while (pos < m_template.size() && m_currentLine != key && pos + 1 < m_template.size())
        m_currentLine = m_template[++pos];

    std::size_t found = npos;
    // A header standing last has no position after it and counts as not found. "Jewelry Catalog"
    // matches at position 0, so 1 is returned.
    if (m_currentLine == key && pos + 1 < m_template.size())
    {
        found = pos + 1;
        m_templateCursor = found;
        m_found = 1;
    }
    else
    {
        // The cursor keeps what it had; the found flag keeps the template out.
        m_found = 0;
    }

    // Cleared before the search, or a category without custom lines would go on from the previous
    // category's position.
    m_customCursor = npos;
    if (g_pViewCustomFolders)
    {
        const StringList& folders = *g_pViewCustomFolders;
        for (std::size_t i = 0; i < folders.size(); ++i)
        {
            if (LineOfCategory(folders[i], name))
            {
                m_customCursor = i;
                break;
            }
        }
    }
    return found;
}

wxString CCatSubInfo::GetNextSubCategory()
{
    if (m_customCursor != npos)
    {
        // Pointer and length are read afresh on each call, since the list can change or go away
        // after the selection. A null pointer gives a count of 0, and the enumeration passes on to
        // the template.
        const StringList* folders = g_pViewCustomFolders;
        const std::size_t count = folders ? folders->size() : 0;
        for (std::size_t i = m_customCursor; i < count; ++i)
        {
            m_currentLine = (*folders)[i];
            if (!LineOfCategory(m_currentLine, m_category))
                continue;
            // Lines of one category may lie scattered among others, so the next call resumes its
            // search just after this one.
            m_customCursor = i + 1;
            wxString folder = m_currentLine;
            const wxString leading = ":" + m_category;
            std::size_t start = 0;
            // Drops leading characters that occur anywhere in ":" + category, and stops at the TAB
            // because the category has none. From ":Rings" + TAB + "Gold" this leaves TAB +
            // "Gold", and the next loop removes the TAB.
            while (start < folder.length() && leading.Find(folder[start]) != wxNOT_FOUND)
                ++start;
            while (start < folder.length() && folder[start] == '\t')
                ++start;
            return folder.Mid(start);
        }
        m_customCursor = npos;
    }

    // m_found keeps out the old cursor that a failed selection leaves behind. The size test ends
    // the last category, which has no header after it.
    if (!m_found || m_templateCursor == npos || m_templateCursor >= m_template.size())
        return wxString();
    m_currentLine = m_template[m_templateCursor++];
    if (m_currentLine.StartsWith(":"))
    {
        // The next category's header: this category is done, and calls past
        // the end keep answering "" instead of running into that category.
        m_category.clear();
        m_templateCursor = npos;
        return wxString();
    }
    return m_currentLine;
}

// The template cursor is not adjusted here, so call SelectCategory again before going on with an
// enumeration.
int CCatSubInfo::AddSubCategory(const wxString& category, const wxString& name)
{
    const wxString key = ":" + category;
    for (std::size_t i = 0; i < m_template.size(); ++i)
    {
        if (m_template[i] != key)
            continue;
        // This test also keeps i + 2 within size(), so the insert position is valid, the end
        // included.
        if (i + 1 < m_template.size())
        {
            // After the header's first folder, so it becomes the second.
            m_template.insert(m_template.begin() + static_cast<std::ptrdiff_t>(i + 2), name);
            return 0;
        }
        break;
    }
    m_template.push_back(key);
    m_template.push_back(name);
    return 1;
}

bool AddFolderPairs(CCatSubInfo& table, const StringList& categories, const StringList& subcategories)
{
    if (categories.empty() || subcategories.empty())
        return false;
    for (auto c = categories.begin(), s = subcategories.begin(); c != categories.end() && s != subcategories.end();
         ++c, ++s) {
        if (c->empty() || s->empty())
            break;
        // Because later folders go in second, the pairs do not keep their order: A, B and C for a
        // new category end up as A, C, B.
        table.AddSubCategory(*c, *s);
    }
    return true;
}
