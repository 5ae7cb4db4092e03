/*
 * Copies a catalog's page settings into the values the page writers read and leaves the view's
 * other fields as they stand.
 */
#include "pages/PageViewValues.h"

#include "catalog/Catalog.h"

namespace pages {

void TakeCatalogValues(PageViewValues& view, const catalog::Catalog& catalog)
{
    view.pageColors = catalog.m_pageColors;
    view.cartCodeTemplate = catalog.m_cartTemplate;
    view.htmlHeader = catalog.m_htmlHeader;
    view.htmlFooter = catalog.m_htmlFooter;
    view.showBorders = catalog.m_bBorders != 0;
}

}  // namespace pages
