#pragma once
// What the print dialogs read and change of the view that runs them: the
// values they write at once (so the page written next sees them) and the
// view's commands their buttons start. The catalog's own values (the table
// borders) they take from the catalog.
class IPrintHost
{
public:
    // How formatted pages are printed: 1 all pages, 2 the current page only,
    // 3 from page to page; and whether page numbers are printed.
    virtual int PrintPageMode() const = 0;
    virtual void SetPrintPageMode(int mode) = 0;
    virtual int PrintPageNumbers() const = 0;
    virtual void SetPrintPageNumbers(int print) = 0;
    // Whether printing first asks about page arrangement and page setup.
    virtual void SetShowPrintFormat(int show) = 0;
    // The view's page setup, and its arrangement of the items onto pages.
    virtual void OnFilePageSetup() = 0;
    virtual void ArrangeCatalogItems() = 0;

protected:
    ~IPrintHost() = default;
};
