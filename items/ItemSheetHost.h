#pragma once
// What the item information sheet asks of the view that shows it: the
// remembered page and list selections, the request for
// more files and the refresh of the item page. The creator's main view
// implements it and sets g_pItemSheetHost; without a host the sheet keeps
// its own values.
#include <wx/string.h>

class IItemSheetHost
{
public:
    // The sheet page shown first the next time the sheet opens.
    virtual int ItemSheetStartPage() const = 0;
    virtual void SetItemSheetStartPage(int page) = 0;
    // The category and sub-category list entries the sheet chose last.
    virtual int LastCategoryIndex() const = 0;
    virtual int LastSubcategoryIndex() const = 0;
    virtual void SetLastIndexes(int category, int subcategory) = 0;
    // The add-more button: item entry asks for files again afterwards.
    virtual void RequestMoreFiles() = 0;
    // Shows the item's page again after its formats changed.
    virtual int ReselectMovedItem() = 0;
    // Writes the view's current item laid out in a display style as the
    // look dialogs' preview page, the body opened by bodyTag; returns the
    // page's path, or "" when none was written (the user was told why).
    virtual wxString WriteStylePreview(const wxString& style, const wxString& bodyTag) = 0;

protected:
    ~IItemSheetHost() = default;
};

extern IItemSheetHost* g_pItemSheetHost;
