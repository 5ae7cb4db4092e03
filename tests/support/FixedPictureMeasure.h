#pragma once
// Picture sizes for page writers under test or benchmark: every picture
// has the same size, without a picture file.
#include "pages/PictureMeasure.h"

class FixedPictureMeasure : public pages::IPictureMeasure
{
public:
    FixedPictureMeasure(double w = 640, double h = 480) : width(w), height(h) {}
    bool GetPictureSize(const wxString&, double& w, double& h) override
    {
        w = width;
        h = height;
        return true;
    }
    double width, height;
};
