#pragma once
// What the main view's page writers share: the preview pane measures their
// pictures, and their pages go to the pane's private preview folder.
#include "pages/PictureMeasure.h"

class HTImage;

// Pictures measured by the preview pane, in its display's pixels.
class PaneMeasure : public pages::IPictureMeasure
{
public:
    explicit PaneMeasure(HTImage* pane) : m_pane(pane) {}
    bool GetPictureSize(const wxString& path, double& width, double& height) override;

private:
    HTImage* m_pane;
};

// Writes a preview page file of the private preview folder (replaced whole,
// never changed in place; left as it is when it holds the page already); a
// failure is told with the file error's text.
void WritePreviewFile(const wxString& path, const wxString& page);
