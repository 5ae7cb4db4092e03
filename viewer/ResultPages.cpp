/*
 * Turns the catalog's item lines into the results pages of the search and of the keyword index.
 * Both walk the lines once, skip those that do not match, cut the leading fields off a matching
 * one, and add a TAB-separated result line and a table row to a ResultPage. The head is written at
 * the first match and the tail after the loop, so a run without a match leaves the page empty.
 * Prices and item numbers come from the record list, looked up under a key of category,
 * sub-category and item path joined without separators.
 */
#include "viewer/ResultPages.h"

#include "catalog/SettingsRecords.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PrintPages.h"
#include "pages/SearchPages.h"
#include "pages/PageText.h"
#include "viewer/ItemLookup.h"
#include "viewer/ItemOpening.h"


namespace viewer {

namespace {

wxString WithoutLineFeeds(wxString text)
{
    text.Replace("\n", "");
    return text;
}

// The row's record key and the picture tag use this form of the path, while the result lines keep
// the path as it was cut.
wxString CleanPath(wxString path)
{
    path.Replace("\n", "");
    path.Replace("\t", "");
    return path;
}

}  // namespace

// For "A\t\tC\tD" and n = 3 the fields are "A", "C" and "D": after "A" both TABs go at once, so
// the empty second field vanishes and "C" moves into its place.
std::vector<wxString> CutLeadingFields(const wxString& line, int n, wxString& rest)
{
    std::vector<wxString> fields;
    rest = line;
    for (int i = 0; i < n; ++i) {
        const size_t tab = rest.find('\t');
        fields.push_back(tab == wxString::npos ? rest : rest.Left(tab));
        // Without a TAB the cut runs to the end of the line, so rest becomes empty and the
        // remaining rounds add empty fields. The result therefore has n entries however short the
        // line is, and callers can index it without a check.
        size_t next = tab == wxString::npos ? rest.length() : tab;
        while (next < rest.length() && rest[next] == '\t')
            ++next;
        rest.erase(0, next);
    }
    return fields;
}

// With catalogFolder "/cat/" and file "x.jpg" the result is "/cat/Data\x.jpg". The backslash stays
// because this is the form the record keys use, not a path to open.
wxString ResultItemPath(const wxString& catalogFolder, const wxString& otherFolder, const wxString& file)
{
    const bool endsInSeparator = catalogFolder.EndsWith("/") || catalogFolder.EndsWith("\\");
    return (endsInSeparator ? catalogFolder : otherFolder) + "Data\\" + file;
}

wxString ResultPictureTag(const ResultFolders& folders, const wxString& file, int size)
{
    const wxString clean = CleanPath(file);
    // An absolute path is resolved as it stands; any other file field is taken as lying in the
    // catalog's "Data" folder.
    const wxString link = IsAbsoluteCatalogPath(clean) ? ResolveItemFile(folders.catalogFolder, clean, false)
                                                       : CatalogFile(folders.catalogFolder, "Data\\" + clean);
    if (link.empty())
        return "</FONT></TD>";
    // The plate is looked for in the folder the viewer started in, which need not be the
    // catalog's. Without a plate the item file itself serves as the picture, and the link leads to
    // the item file in both cases.
    const wxString plate = PlatePicture(clean);
    const wxString plateFile = plate.empty() ? wxString() : CatalogFile(folders.homeFolder, "Data\\" + plate);
    const wxString sizeText = wxString::Format("%d", size);
    return pages::PictureLinkTag(link, plateFile.empty() ? link : plateFile,
                                 " WIDTH=\"" + sizeText + "\" HEIGHT=\"" + sizeText + "\"");
}

// ---- Search

wxString SearchResultsHead(const SearchInput& input)
{
    // The typed text shows as typed: it is no mark-up of the page.
    return pages::ResultsPageHead(input.listBackColor, input.background,
                                  "<b><font color=black>Search results for:<b><font color=black > " +
                                      pages::EscapeHtmlText(input.searchText) + " results:</font></b>",
                                  "<TR>",
                                  {{"17%", "Category"}, {"17%", "Subcategory"}, {"7%", "Picture"},
                                   {"30%", "General Description"}, {"14%", "Price"}, {"15%", "Item Number"}});
}

wxString SearchResultsTail(int count)
{
    return pages::SearchResultsTailText(count, "black");
}

ResultPage SearchCatalog(const StringList& itemRecords, const RecordList& records, const SearchInput& input)
{
    ResultPage result;
    const wxString& folder = input.folders.catalogFolder;
    for (const wxString& line : itemRecords) {
        const wxString category = RecordField(line, 0);
        const wxString subcategory = RecordField(line, 1);
        const wxString key =
            category + subcategory + ResultItemPath(folder, input.folders.homeFolder, RecordField(line, 2));
        // Price and item number are not part of the item line, so they must be fetched from the
        // records before the line can be matched.
        if (!pages::SearchMatches(line, GetRecordValue(records, key, "ItemPrice"),
                                  GetRecordValue(records, key, "ItemNumber"), input.searchText))
            continue;
        wxString rest;
        // Four fields come off here, so rest starts with the description and still holds whatever
        // follows it.
        const std::vector<wxString> fields = CutLeadingFields(line, 4, rest);
        const wxString path = ResultItemPath(folder, input.folders.homeFolder, fields[2]);
        // The fourth column of a result line depends on the search option, but the option has no
        // influence on which lines match.
        const wxString match = input.option == SearchOption::Keywords ? fields[3] : WithoutLineFeeds(rest);
        result.resultLines.push_back(fields[0] + '\t' + fields[1] + '\t' + path + '\t' + match + '\t' + rest);
        // The count is tested before it is raised, so the head goes in once, ahead of the first
        // row.
        if (result.count++ == 0)
            result.page = SearchResultsHead(input);
        const wxString description = WithoutLineFeeds(rest).BeforeFirst('\t');
        result.page << pages::SearchResultRow(records, fields[0] + fields[1] + CleanPath(path), fields[0], fields[1],
                                              ResultPictureTag(input.folders, fields[2], 130), description);
    }
    if (result.count > 0)
        result.page << SearchResultsTail(result.count);
    return result;
}

// ---- Catalog index

StringList IndexKeywordPieces(const wxString& keywords)
{
    StringList pieces;
    if (keywords.empty())
        return pieces;
    wxString k = keywords;
    k.Replace(",", "\t");
    // Field 0 is not asked for directly: "red,blue" gives "blue" at n = 1 and then "red" from n =
    // 2 on, since a number past the last field yields the first. The repeats this leaves are
    // removed in CatalogIndexKeywords.
    for (int n = 1; n <= 9; ++n) {
        wxString piece = RecordField(k, n);
        if (piece.empty())
            break;
        pieces.push_back(piece.Trim(false));
    }
    return pieces;
}

StringList CatalogIndexKeywords(const StringList& itemRecords)
{
    return pages::DistinctLineParts(itemRecords,
                                    [](const wxString& line) { return IndexKeywordPieces(RecordField(line, 3)); });
}

wxString IndexResultsHead(const IndexInput& input)
{
    return pages::ResultsPageHead(input.listBackColor, input.background,
                                  "<b><font color=black> " + input.keyword + " </font></b>", "<TR>",
                                  {{"15%", "Items"}, {"30%", "General Description"}});
}

wxString IndexResultsTail()
{
    return "</TABLE><p><b></b>";
}

// Works like SearchCatalog, but matches on the keyword alone and writes its rows here, in the
// colours of the page view.
ResultPage IndexCatalog(const StringList& itemRecords, const RecordList& records, const pages::PageViewValues& view,
                        const IndexInput& input)
{
    ResultPage result;
    const wxString back = pages::PageColorText(view, 1);
    const wxString text = pages::PageColorText(view, 2);
    const wxString price = pages::PageColorText(view, 4);
    for (const wxString& line : itemRecords) {
        if (!pages::LineHoldsKeyword(line, input.keyword))
            continue;
        wxString rest;
        // Five fields are cut, one more than in the search, so the description is fields[4] and
        // rest goes unused.
        const std::vector<wxString> fields = CutLeadingFields(line, 5, rest);
        const wxString path = ResultItemPath(input.folders.catalogFolder, wxString(), fields[2]);
        result.resultLines.push_back(fields[0] + '\t' + fields[1] + '\t' + path + '\t' + input.keyword + '\t' +
                                     fields[4]);
        if (result.count++ == 0)
            result.page = IndexResultsHead(input);
        const wxString key = fields[0] + fields[1] + CleanPath(path);
        const wxString description = WithoutLineFeeds(fields[4]);
        // The description in the item line wins; the "ItemDesc" record is used only when that one
        // is empty after its line feeds are removed.
        result.page << "<TR FONT SIZE=2 BGCOLOR=\"" << back << "\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
                    << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>" << ResultPictureTag(input.folders, fields[2], 250)
                    << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"" << text << "\"><P>"
                    << (description.empty() ? GetRecordValue(records, key, "ItemDesc") : description) << "<BR><BR>"
                    << "<FONT SIZE=2 COLOR=\"" << price << "\"><P>" << GetRecordValue(records, key, "ItemPrice")
                    << "</B></FONT>" << "<FONT SIZE=1 COLOR=\"" << text << "\"><BR>"
                    << GetRecordValue(records, key, "ItemNumber") << "</FONT>" << "</FONT></TD>" << "</TR>";
    }
    if (result.count > 0)
        result.page << IndexResultsTail();
    return result;
}

}  // namespace viewer
