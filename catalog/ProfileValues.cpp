/*
 * Loads and saves the user's profile through one table of rows. BuildTable makes the rows with the
 * small helpers above it, and ProfileValues keeps the finished table for the whole run.
 * LoadProfileValues and SaveProfileValues both walk it in order and let each row's kind and rules
 * decide what is done. A row holds functions that take a Profile, not pointers into one, so the
 * same table serves whichever Profile is passed.
 */
#include "catalog/ProfileValues.h"

#include "catalog/Registry.h"
#include "platform/TempFolder.h"
#include "platform/UserFolders.h"

namespace catalog {

namespace {

using V = ProfileValue;
using Text = wxString Profile::*;
using Int = int Profile::*;

// Turns a pointer to member into a function giving the member itself, so loading can assign
// through it. Without the written return type the lambda would yield a copy.
std::function<wxString&(Profile&)> Member(Text m)
{
    return [m](Profile& s) -> wxString& { return s.*m; };
}

std::function<int&(Profile&)> Member(Int m)
{
    return [m](Profile& s) -> int& { return s.*m; };
}

// The two empty functions at the end are number and savedText; with savedText empty, saving reads
// the same member that loading fills.
V TextValue(const char* name, Text m, const char* literal = "", V::Write write = V::Write::Always,
            V::Read read = V::Read::Plain)
{
    return {name, V::Kind::Text, V::Default::Literal, literal, read, write, Member(m), {}, {}};
}

// The literal is left empty because DefaultText asks the platform for the folder instead.
V FolderValue(const char* name, Text m, V::Default dflt)
{
    return {name, V::Kind::Text, dflt, "", V::Read::Plain, V::Write::Always, Member(m), {}, {}};
}

// The literal goes through the same comparison with "1" as a stored text, so "1" means on by
// default.
V FlagValue(const char* name, Int m, const char* literal)
{
    return {name, V::Kind::Flag, V::Default::Literal, literal, V::Read::Plain, V::Write::Always,
            {}, Member(m), {}};
}

V NumberValue(const char* name, Int m)
{
    return {name, V::Kind::Number, V::Default::Literal, "0", V::Read::Plain, V::Write::Always,
            {}, Member(m), {}};
}

// Accepted payment methods (flags, off by default), by their slot of
// m_paymentMethods.
struct Slot { const char* name; int index; };
// The order here is the order of writing, while the index picks the array element. The indexes
// cover 0 to 9 once each; a repeated one would make two stored names share a flag.
const Slot kPaymentMethods[] = {
    {"AP_VISA", 6}, {"AP_WILLCALL", 7}, {"AP_WILLFAX", 8}, {"AP_DISC", 3}, {"AP_WIRE", 9},
    {"AP_AMEX", 0}, {"AP_BANK", 1}, {"AP_COD", 2}, {"AP_MASTER", 4}, {"AP_OTHER", 5},
};
// Field prefixes by their slot of m_fieldPrefixes; the twelve bullet
// prefixes follow in slots 6 to 17.
const Slot kPrefixes[] = {
    {"PFIXHEADING", 0}, {"PFIXSUBHEADING", 4}, {"PFIXREFNUM", 1}, {"PFIXCURRENCY", 2},
    {"PFIXDESC", 3}, {"PFIXCOMMENT", 5},
};
// Entry n goes to slot 6 + n: "PFIXBP1" to 6 and "PFIXBP12" to 17. The loop in BuildTable counts
// to twelve by itself, so it must change along with this list.
const char* const kBulletPrefixes[] = {
    "PFIXBP1", "PFIXBP2", "PFIXBP3", "PFIXBP4", "PFIXBP5", "PFIXBP6",
    "PFIXBP7", "PFIXBP8", "PFIXBP9", "PFIXBP10", "PFIXBP11", "PFIXBP12",
};

// A pointer to member cannot name one element of an array, so the row gets its own lambda. The
// index is captured by value because the row outlives this call.
V PrefixValue(const char* name, int index)
{
    return {name, V::Kind::Text, V::Default::Literal, "", V::Read::Plain, V::Write::Always,
            [index](Profile& s) -> wxString& { return s.m_fieldPrefixes[index]; }, {}, {}};
}

std::vector<V> BuildTable()
{
    using C = Profile;
    std::vector<V> t = {
        FolderValue("DOCPATH", &C::m_docPath, V::Default::WorkFolder),
        FolderValue("IMAGEPATH", &C::m_imagePath, V::Default::WorkFolder),
        FolderValue("CATEPATH", &C::m_catePath, V::Default::WorkFolder),
        FolderValue("CATLOGPATH", &C::m_catalogFolder, V::Default::WorkFolder),
        FlagValue("CKLOADCUSTOM", &C::m_bLoadCustomCategories, "0"),
        FlagValue("CKSAVECUSTOM", &C::m_bSaveCustomCategories, "0"),
        FlagValue("CKRESTORELAST", &C::m_bRestoreLast, "1"),
        FlagValue("CKSAVECURRENT", &C::m_bSaveCurrent, "1"),
        FlagValue("CKSAVECLIENT", &C::m_bSaveClient, "0"),
        FolderValue("SIMAGEPATH", &C::m_scanImagePath, V::Default::TempFolder),
        FolderValue("CDCACHEPATH", &C::m_cdCachePath, V::Default::CopyFolder),
    };
    // The last catalog is read as the recent-file text (the loader copies it
    // to the file name) and written from the path last opened or saved, so
    // that a name never opened does not come back at the next start.
    V last = TextValue("LASTFILE", &C::m_lastFileMenuText);
    // The row keeps the rule Always, so an empty m_lastCatalogPath replaces the stored name with
    // an empty text.
    last.savedText = Member(&C::m_lastCatalogPath);
    t.push_back(last);
    t.push_back(FlagValue("CKRMSCANIMAGE", &C::m_bRemoveScanImages, "0"));
    t.push_back(TextValue("VATTAX", &C::m_vatTax));
    // The slot number is copied into each lambda, which is called long after the loop variable is
    // gone.
    for (const Slot& p : kPaymentMethods)
        t.push_back({p.name, V::Kind::Flag, V::Default::Literal, "0", V::Read::Plain, V::Write::Always, {},
                     [i = p.index](C& s) -> int& { return s.m_paymentMethods[i]; }, {}});
    t.push_back(FlagValue("CKTOOLDEL", &C::m_bToolDel, "1"));
    t.push_back(FlagValue("CKTOOLDOC", &C::m_bToolDoc, "1"));
    t.push_back(FlagValue("CKTOOLINSERT", &C::m_bToolInsert, "1"));
    t.push_back(FlagValue("CKMAINBAR", &C::m_bMainBar, "1"));
    t.push_back(FlagValue("SHOWINTRO", &C::m_bShowIntro, "1"));
    t.push_back(FlagValue("SHOWPRINTFORMAT", &C::m_bShowPrintFormat, "1"));
    // Once the program has been closed, the next start is no first start.
    V first = FlagValue("FIRSTINSTALL", &C::m_bFirstInstall, "1");
    // Only the writing differs: loading still sets m_bFirstInstall from the stored text, and
    // saving does not change the member.
    first.write = V::Write::AsNotFirstRun;
    t.push_back(first);
    t.push_back(TextValue("VIDEOFILE", &C::m_videoFile, "", V::Write::IfNotEmpty));
    // The two rules work together: an emptied name is not written over the stored one, and a
    // stored empty text is loaded as "Untitled.mox".
    t.push_back(TextValue("PROJECTNAME", &C::m_projectName, "Untitled.mox", V::Write::IfNotEmpty,
                          V::Read::EmptyGivesDefault));
    t.push_back(TextValue("PROJECTURL", &C::m_projectUrl, "", V::Write::IfNotEmpty));
    t.push_back(TextValue("TITLESCREEN", &C::m_titleScreen, "Using default", V::Write::IfNotEmpty,
                          V::Read::EmptyGivesDefault));
    for (const Slot& p : kPrefixes)
        t.push_back(PrefixValue(p.name, p.index));
    for (int n = 0; n < 12; ++n)
        t.push_back(PrefixValue(kBulletPrefixes[n], 6 + n));
    t.push_back(TextValue("HTMLPath", &C::m_htmlPath, "", V::Write::IfNotEmpty));
    t.push_back(TextValue("HTMLPrefix", &C::m_htmlPrefix, "Page", V::Write::IfNotEmpty,
                          V::Read::EmptyGivesDefault));
    t.push_back(NumberValue("HTMLCounter", &C::m_htmlCounter));
    t.push_back(NumberValue("STitleTEMPLATE", &C::m_titleTemplateIndex));
    t.push_back(TextValue("LASTCSVFILE", &C::m_lastCsvFile, "", V::Write::IfNotEmpty));
    t.push_back(TextValue("LASTCSVQUOTE", &C::m_lastCsvQuote, "", V::Write::IfNotEmpty));
    t.push_back(TextValue("CSVMAPKEY", &C::m_csvMapKey, "", V::Write::IfNotEmpty));
    t.push_back(TextValue("CSVIMAGEPATH", &C::m_csvImagePath, "", V::Write::IfNotEmpty));
    t.push_back(NumberValue("PTableX", &C::m_priceTableX));
    t.push_back(NumberValue("PTableY", &C::m_priceTableY));
    return t;
}

}  // namespace

// Resolved at each call rather than when the table is built, so the table holds no folder paths.
// Loading calls it for every row, also where a value is stored.
wxString ProfileValue::DefaultText() const
{
    switch (dflt) {
    case Default::WorkFolder: return platform::CatalogWorkFolder();
    case Default::TempFolder: return platform::TempFolder();
    // The shared temporary folder would let another user plant the copy
    // that gets published.
    case Default::CopyFolder: return platform::PrivateCacheFolder("cd-cache");
    case Default::Literal: break;
    }
    return literal;
}

// The static is built on the first call and lives until the program ends, so the reference may be
// kept.
const std::vector<ProfileValue>& ProfileValues()
{
    static const std::vector<ProfileValue> table = BuildTable();
    return table;
}

void LoadProfileValues(CRegistry& reg, Profile& state)
{
    for (const ProfileValue& v : ProfileValues()) {
        const wxString dflt = v.DefaultText();
        switch (v.kind) {
        case ProfileValue::Kind::Text: {
            wxString value = reg.ReadString(v.name, dflt);
            // Without EmptyGivesDefault a stored empty text stays empty: an emptied VATTAX does
            // not turn back into a default.
            if (value.empty() && v.read == ProfileValue::Read::EmptyGivesDefault)
                value = dflt;
            v.text(state) = value;
            break;
        }
        case ProfileValue::Kind::Flag:
            // Any stored text other than "1" gives 0, so "true" or "01" reads as off.
            v.number(state) = reg.ReadString(v.name, dflt) == "1" ? 1 : 0;
            break;
        case ProfileValue::Kind::Number:
            v.number(state) = reg.ReadInt(v.name, wxAtoi(dflt));
            break;
        }
    }
}

// The state is not const only because the rows' functions take a plain Profile&; nothing is
// assigned to it here.
void SaveProfileValues(CRegistry& reg, Profile& state)
{
    for (const ProfileValue& v : ProfileValues()) {
        // Tested before the kind, since the row is also a Flag and would otherwise be written from
        // its member.
        if (v.write == ProfileValue::Write::AsNotFirstRun) {
            reg.WriteString(v.name, "0");
            continue;
        }
        switch (v.kind) {
        case ProfileValue::Kind::Text: {
            // The function itself is tested, not its text: when savedText is set, its member is
            // used even if empty.
            const wxString& value = v.savedText ? v.savedText(state) : v.text(state);
            if (!value.empty() || v.write != ProfileValue::Write::IfNotEmpty)
                reg.WriteString(v.name, value);
            break;
        }
        case ProfileValue::Kind::Flag:
            // Any value but 0 is stored as "1", so a flag holding 5 comes back as 1.
            reg.WriteString(v.name, v.number(state) ? "1" : "0");
            break;
        case ProfileValue::Kind::Number:
            reg.WriteInt(v.name, v.number(state));
            break;
        }
    }
}

}  // namespace catalog
