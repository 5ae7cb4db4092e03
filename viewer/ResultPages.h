#pragma once
// The viewer's search and catalog index: which item lines match, the result
// line kept for each (the multi-item print pages read them) and the results
// page, one row per match. Plain text building; the frame runs the dialogs,
// writes the page into the ring and shows it.
#include "catalog/RecordList.h"
#include "pages/PageViewValues.h"
#include "platform/StringList.h"

#include <vector>

namespace viewer {

// Cuts n fields off the front of a record line the way the results pages
// always have: the text up to the first TAB, then that text and every TAB
// after it are removed, n times. So an empty field after the first takes
// the next field's value and the later ones move up. Returns the n fields;
// rest gets what remains of the line.
std::vector<wxString> CutLeadingFields(const wxString& line, int n, wxString& rest);

// The folders a results page names its items in, native, ending in "/".
struct ResultFolders
{
    // The catalog's folder: its "Data" folder holds the item files.
    wxString catalogFolder;
    // The folder the viewer started in: its "Data" folder holds the plates.
    wxString homeFolder;
};

// An item's file path as the records' owners name it: the catalog folder
// (when it ends in a separator, else `otherFolder`) + "Data\" + file field.
wxString ResultItemPath(const wxString& catalogFolder, const wxString& otherFolder, const wxString& file);

// The picture cell's tag of an item file field: a link to the file in the
// catalog's "Data" folder and its picture (the plate for an item that is no
// picture), sized size x size. A path that would leave the catalog's
// folder gets neither link nor picture.
wxString ResultPictureTag(const ResultFolders& folders, const wxString& file, int size);

// ---- Search

// The search dialog's two options.
enum class SearchOption
{
    Keywords = 1,     // the text of the first box; the keywords are the match text
    Description = 2,  // the second box; the rest of the record is
};

struct SearchInput
{
    wxString searchText;
    SearchOption option = SearchOption::Keywords;
    ResultFolders folders;
    // The catalog's list colour (above 199 it colours the page) and the
    // search page's background picture.
    long listBackColor = -1;
    wxString background;
};

// What a search or an index found: the match count, the result lines and
// the whole page ("" with no match).
struct ResultPage
{
    int count = 0;
    StringList resultLines;
    wxString page;
};

// Every item line whose text, price or item number holds the search text in
// any letter case (an empty text: every line).
ResultPage SearchCatalog(const StringList& itemRecords, const RecordList& records, const SearchInput& input);

wxString SearchResultsHead(const SearchInput& input);
wxString SearchResultsTail(int count);

// ---- Catalog index

// The index entries of one keywords text: commas become TABs, then pieces
// 1, 2, ... 9 are taken, a piece past the last being the first field (so
// the first keyword comes last); the walk stops at an empty piece. Each
// piece loses its leading blanks.
StringList IndexKeywordPieces(const wxString& keywords);
// The distinct entries (exact comparison) of every item's keywords, in the
// order first met.
StringList CatalogIndexKeywords(const StringList& itemRecords);

struct IndexInput
{
    wxString keyword;
    ResultFolders folders;
    long listBackColor = -1;
    wxString background;
};

// Every item line that holds the keyword after its first character, exact
// letter case (none for an empty keyword); page colours from view.
ResultPage IndexCatalog(const StringList& itemRecords, const RecordList& records, const pages::PageViewValues& view,
                        const IndexInput& input);

wxString IndexResultsHead(const IndexInput& input);
wxString IndexResultsTail();

}  // namespace viewer
