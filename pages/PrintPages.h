#pragma once
// The print pages of one item, of the item list and of the table format, and
// the pieces the search results and the catalog index share with them. Plain
// text building: the view writes the files, shows them and keeps the state.
//
// Pieces are appended in a fixed order with nothing between them; texts from
// the records go in as stored (they may hold the user's own mark-up).
#include "catalog/RecordList.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"
#include "platform/StringList.h"

#include <vector>

namespace catalog {
class Catalog;
class Profile;
}

namespace pages {

// What a search or a list page that finds no item tells the user.
inline const char* const kNothingFoundMessage =
    "Sorry, no documents were found\nTry using another keyword or description to search again.";

// ---- The current item's print page

struct ItemPrintInput
{
    wxString picturePath;
    wxString description;
    wxString keywords;
    // The blue band's one-line hint.
    wxString hintText;
    // What colours left at -1 become; none: the item page's defaults.
    const PageColorDefaults* defaultColors = nullptr;
    // An item with a display style is laid out in it.
    bool displayStyles = true;
    // A priced item gets the add-to-cart link below its table.
    bool cartLink = false;
};

// The print page of the current item (records of view.currentItemKey): like
// the item preview page, but the picture links to the file itself, the side
// text is the description and the bottom text the item's "ItemDesc", the
// price is not bold, and there are no zoom or cart links. Normalises the
// zoom factor (above 1.0 gives 0.9, below 0 gives 0.2) and, when a measure
// is given, measures the picture into the view's picture size. The input's
// last three members give the viewer's print page.
wxString ItemPrintPageText(RecordList& records, PageViewValues& view,
                           IPictureMeasure* measure, const ItemPrintInput& input);

// ---- Items of the list pages

struct ListedItem
{
    wxString category, subcategory, path, keywords, description, label;
};

// True for an item record line: at least category, sub-category and path
// fields. Page-list header and style lines ("00001:  H...", "00001:  S...")
// are not items.
bool IsItemLine(const wxString& line);

// The fields of an item record line; an empty field keeps its place, the
// line end is not part of the last field.
ListedItem SplitItemLine(const wxString& line);

// Every item line of the list, in list order.
std::vector<ListedItem> ListedItems(const StringList& itemRecords);

// The found-item line: category TAB sub-category TAB path TAB keyword TAB
// description.
wxString FoundItemLine(const ListedItem& item, const wxString& keyword);

// The item key of the item's settings records: category, sub-category and
// path (line feeds and tabs taken out) run together.
wxString ListedItemKey(const ListedItem& item);

// ---- Pieces shared with the search results

// The body tag of a section page (search results, table format): white while
// the section colour is below 200 (also -1, none chosen), else that colour
// with the section's background picture when there is one.
wxString SectionBodyTag(long sectionColor, const wxString& backgroundPicture);

// The picture cell's link and picture: the item path as the link, the
// file-type plate of the data folder (ending in "/") for an item that is no
// picture, else the path; both sizes in one quoted attribute, as pages have
// always had it.
wxString LinkedPictureTag(const wxString& path, const wxString& dataFolder, const wxString& size);
// The same link and picture named apart, the sizes as the attributes given
// (" WIDTH=..."): the tag every results row's picture cell ends with.
wxString PictureLinkTag(const wxString& link, const wxString& picture, const wxString& sizeAttributes);

// ---- The item list and the table format

// The values of the list pages besides the records.
struct ListPageInput
{
    const catalog::Catalog& catalog;
    const catalog::Profile& profile;
    const PageViewValues& view;
    // The folder of the program's pictures (banner, plates), ending in "/".
    wxString dataFolder;
};

// The heads show the keyword as typed (escaped), as the list's heading.
wxString ItemListHeadText(const ListPageInput& input, const wxString& keyword);
// white: the row's colour, white or "#FEF3A5"; rows alternate, the first white.
wxString ItemListRowText(const RecordList& records, const ListedItem& item, bool white);

wxString TableFormatHeadText(const RecordList& records, const ListPageInput& input,
                             const wxString& keyword);
wxString TableFormatRowText(const RecordList& records, const ListPageInput& input,
                            const ListedItem& item);

// The end of both list pages.
wxString ListPageEndText();

enum class ListKind
{
    ItemList,
    Table
};

// A whole list page of the items with the keyword as its heading, and the
// found-item line of each. No items: an empty text and no lines.
struct ListPage
{
    wxString text;
    StringList foundLines;
};
ListPage ListPageText(ListKind kind, const RecordList& records, const ListPageInput& input,
                      const std::vector<ListedItem>& items, const wxString& keyword);

}  // namespace pages
