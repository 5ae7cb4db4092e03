#pragma once
// The page engine's view of the program without a window: the main view's
// page values and page list. The formatted-page export runs the engine with
// one; a tool window derives from it and adds its messages.
#include "design/PageEngineHost.h"
#include "pages/PageViewValues.h"

class PageViewHost : public PageEngineHost
{
public:
    PageViewHost(pages::PageViewValues& view, StringList* pageList) : m_view(view), m_pageList(pageList) {}

    StringList* ViewPageList() override { return m_pageList; }
    void SetCurrentPageNumber(long page) override { m_currentPageNumber = page; }
    bool PrintPageNumbers() const override { return m_printPageNumbers; }
    void SetCurrentItemKey(const wxString& key) override { m_view.currentItemKey = key; }
    void SetDisplayKind(const wxString& kind) override { m_view.displayKind = kind; }
    wxString TempFolder() const override { return m_tempFolder; }

    pages::PageViewValues& m_view;
    StringList* m_pageList;
    long m_currentPageNumber = 1;
    bool m_printPageNumbers = true;
    wxString m_tempFolder;
};
