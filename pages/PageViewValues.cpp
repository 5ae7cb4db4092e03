#include "pages/PageViewValues.h"

#include "catalog/CatalogState.h"

namespace pages {

void TakeCatalogValues(PageViewValues& view, const catalog::CatalogState& catalog)
{
    view.pageColors = catalog.m_pageColors;
    view.cartCodeTemplate = catalog.m_cartTemplate;
    view.htmlHeader = catalog.m_htmlHeader;
    view.htmlFooter = catalog.m_htmlFooter;
    view.showBorders = catalog.m_bBorders != 0;
}

}  // namespace pages
