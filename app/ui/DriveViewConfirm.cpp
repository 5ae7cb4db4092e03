#include "app/ui/DriveViewConfirm.h"

#include "catalog/ui/DeleteDia.h"

bool ConfirmDelete()
{
    CDeleteDia dialog;
    return dialog.ShowModal() == wxID_OK;
}
