#pragma once
// The format accessors of one text field of a RecFX record, for the dialogs
// that edit the fields alike (the item sheet's format buttons, the default
// colour dialog).
#include "items/RecFX.h"

struct RecFXFieldAccess
{
    wxString (RecFX::*size)();
    std::int32_t (RecFX::*color)();
    wxString (RecFX::*style)();
    void (RecFX::*set)(int size, const wxString& style, std::int32_t color);
};

// The accessors of a text field: header, sub-header, side text, price,
// reference, comment or bullet point (no others).
const RecFXFieldAccess& FieldAccess(RecFX::Field field);
