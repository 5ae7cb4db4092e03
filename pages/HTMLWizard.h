#pragma once
// The page writer: turns an item's records into HTML. A caller builds one as
// a local object, asks it for one or more pieces and lets it go; members set
// by one call stay for the next (the colours a page leaves, the bullet tags a
// display-style layout leaves).
//
// Writers return text. Writing a page file is the caller's business, through
// the PageFileWriter it hands to the two operations that name a file.
// Pieces are appended in a fixed order with nothing between them; texts from
// the records go in as stored, unescaped (they may hold the user's own mark-up).
//
// Records are read through the record list's index (first line holding the
// owner text and the key text), so writing every item of a catalog stays
// linear in the catalog's size.
#include "catalog/RecordList.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"

#include <functional>
#include <memory>

class RecFX;

namespace pages {
// Writes a page file; false when it could not be written.
using PageFileWriter = std::function<bool(const wxString& fileName, const wxString& page)>;
}  // namespace pages

class HTMLWizard
{
public:
    // records: the settings records; view: the main view's values (the zoom
    // factor may be normalised in it); measure: picture sizes, none = every
    // picture gets the fallback size.
    HTMLWizard(RecordList& records, pages::PageViewValues& view,
               pages::IPictureMeasure* measure = nullptr);
    virtual ~HTMLWizard();

    // ---- The general item page
    // The page text of the picture's item; the item part is its display
    // style's layout when it has one; the title is plain text, escaped. The
    // page is not closed: callers may append to it.
    wxString ItemPageText(const wxString& picturePath, const wxString& sideText,
                          const wxString& title);
    // Writes ItemPageText as pageBase + ".htm" through the writer; returns
    // that file name, or " " when it could not be written.
    wxString WriteItemPage(const wxString& pageBase, const wxString& picturePath,
                           const wxString& sideText, const wxString& title,
                           const pages::PageFileWriter& write);

    // ---- The viewer's layouts: fallback fonts in Arial with the viewer's
    // colours (the heading's from page colour 6, else "#0000FF"), its own
    // small differences in the picture cells, the picture sized as the view
    // measured it, and the field formats read through the record the given
    // function makes (the viewer's defaults).
    using FieldFormatsMaker = std::function<std::unique_ptr<RecFX>(RecordList&)>;
    void UseViewerLayouts(FieldFormatsMaker makeFieldFormats);

    // ---- Display styles
    // The item in "Style 1" to "Style 6" (exact names); " " for any other.
    // The two texts are passed on and read by no layout.
    wxString FormatItemInStyle(const wxString& style, const wxString& itemPath,
                               const wxString& description, const wxString& keywords);
    wxString FormatStyle1Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);
    wxString FormatStyle2Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);
    wxString FormatStyle3Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);
    wxString FormatStyle4Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);
    wxString FormatStyle5Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);
    wxString FormatStyle6Item(const wxString& itemPath, const wxString& description,
                              const wxString& keywords);

    // ---- Pieces
    // The owner's bullet points as "<LI>v</LI>" in key order, inside the
    // bullet font tags (no list element around them).
    wxString FormatBulletPoints(const wxString& owner);
    // Fills the nine colour members with the layouts' defaults.
    void LoadPageColors();
    // The cart template with the texts put in; "" for a price shorter than
    // two characters.
    wxString FillPriceTemplate(const wxString& price, const wxString& itemNumber,
                               const wxString& heading, const wxString& description);
    wxString FillPriceTemplateWithLabel(const wxString& price, const wxString& itemNumber,
                                        const wxString& heading, const wxString& description,
                                        const wxString& label);
    // In sample mode fills the six field members with sample texts; always "".
    wxString LoadSampleValues();
    // The page the web export saves for a picture.
    wxString SavedPicturePageText(const wxString& picturePath);
    void WriteSavedPicturePage(const wxString& picturePath, const wxString& fileName,
                               const pages::PageFileWriter& write);
    // Copies an item file over the target; a failure is not reported.
    void CopyItemFile(const wxString& source, const wxString& target);

    // ---- The web export (HTMLWizardExport.cpp). These write through the
    // view's export run (m_view.webExport), which must be set.
    // The page "Save Current Page as HTML" writes for the picture: the
    // item's records of owner, in its display style or the two-column table.
    wxString ExportPicturePageText(const wxString& picturePath, const wxString& description,
                                   const wxString& keywords, const wxString& owner);
    // One keyword page: the head (the keyword as its heading), a row for
    // each item that holds the keyword, the tail that writes pageBase +
    // ".htm" and lists it in the run's pages.
    void WriteSearchPageHead(const wxString& pageBase, const wxString& keyword, int number);
    void WriteSearchPageRow(const wxString& pageBase, const wxString& category,
                            const wxString& subcategory, const wxString& itemPath,
                            const wxString& keyword, const wxString& description);
    void WriteSearchPageTail(const wxString& pageBase, int matches);
    // The page linking every page of the run, written as fileName.
    void WriteIndexPage(const wxString& fileName);
    wxString IndexPageText(const StringList& pages) const;

    // ---- State of one page or layout
    wxString m_itemPath;
    wxString m_itemKey;
    wxString m_bulletOpenTag;
    wxString m_bulletCloseTag;
    bool m_sampleMode = false;
    // Handed to the field-format records: when set the layouts use their own
    // font tags instead of the item's formats.
    bool m_fieldFormatsOff = false;
    wxString m_description;
    wxString m_price;
    wxString m_heading;
    wxString m_subheading;
    wxString m_comments;
    wxString m_referenceNumber;
    wxString m_searchPage;
    wxString m_backgroundColor;
    wxString m_sideTextColor;
    wxString m_bottomTextColor;
    wxString m_priceColor;
    wxString m_headingColor;
    wxString m_headingBarColor;
    wxString m_commentColor;
    wxString m_referenceColor;
    wxString m_bulletColor;

private:
    struct FieldTags
    {
        wxString open, close;
    };
    struct LayoutParts;

    wxString Record(const wxString& owner, const char* key) const;
    // The six page-colour members from the view's page colours 1 to 6, each
    // -1 giving its default.
    void SetPageColors(const char* const defaults[6]);
    // The owner a layout reads: the one the item page asks for, else the
    // view's current item key, else m_itemKey.
    wxString LayoutOwner() const;
    // Common preparation of the six layouts.
    LayoutParts PrepareLayout(int style, const wxString& itemPath);
    wxString PictureElement(int style, const LayoutParts& parts) const;
    wxString ViewerPictureElement(int style, const LayoutParts& parts) const;
    // Pieces several layouts share: the heading and sub-heading table of
    // styles 1 and 2; the description in its paragraph; the picture with the
    // comments, price and item number under it.
    wxString HeadingTable(const LayoutParts& parts) const;
    wxString Description(const LayoutParts& parts, const char* paragraph) const;
    // The sub-heading row of styles 3 and 4, left out while it is empty.
    wxString SubheadingRow(const LayoutParts& parts, const char* rowOpen) const;
    wxString PictureWithPrice(int style, const LayoutParts& parts, const char* afterPrice) const;
    // m_bulletOpenTag, the owner's bullet points, m_bulletCloseTag.
    wxString BulletBlock(const LayoutParts& parts);

    RecordList& m_records;
    pages::PageViewValues& m_view;
    pages::IPictureMeasure* m_measure;
    // Set by UseViewerLayouts.
    FieldFormatsMaker m_viewerFieldFormats;
    // Set by the item page while it asks for its item's layout, so that the
    // layout reads the records of that item.
    wxString m_pageOwner;
};
