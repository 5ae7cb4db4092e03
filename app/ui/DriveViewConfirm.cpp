/*
 * Asks in a modal OK/Cancel box whether to delete the item; every answer but OK counts as no.
 */
#include "app/ui/DriveViewConfirm.h"

#include <wx/msgdlg.h>

bool ConfirmDelete()
{
    wxMessageDialog dialog(nullptr,
                           "You have selected to delete the current item.\n"
                           "Please click on OK to delete or CANCEL to keep the item.",
                           "Delete Item?", wxOK | wxCANCEL);
    return dialog.ShowModal() == wxID_OK;
}
