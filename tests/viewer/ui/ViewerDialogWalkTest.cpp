// Every dialog class of the viewer, found in its headers at build time, with
// the checks the creator's dialogs pass; the shared item dialog in the
// viewer's form too.
#include "catalog/Registry.h"
#include "items/ui/EditDialog.h"
#include "tests/support/DialogWalk.h"
#include "viewer/ui/AboutDlg.h"
#include "viewer/ui/CreditForm.h"
#include "viewer/ui/IndexDia.h"
#include "viewer/ui/NewAIDialog.h"
#include "viewer/ui/OneTime.h"
#include "viewer/ui/PrintChoice.h"
#include "viewer/ui/SendMailDialog.h"
#include "viewer/ui/SearchDio.h"
#include "viewer/ui/ViewerFrame.h"

#include <set>
#include <string>

namespace {

// The build's list of class names, against which the hand-kept cases of ViewerDialogs() are held.
// A dialog class added to the viewer's headers fails the first test until it has a case there too.
const char* const kViewerDialogClasses[] = {
#include "DialogClasses.inc"
};

using dialogwalk::Closing;
using dialogwalk::DialogCase;

// One case for each dialog: its class name, a function that makes a new one, and the buttons it
// closes with.
std::vector<DialogCase> ViewerDialogs()
{
    return {
        {"CAboutDlg", [] { return new CAboutDlg("Ann's Rings", "ann@example.com"); }, Closing::OkOnly},
        {"COneTime", [] { return new COneTime; }, Closing::OkOnly},
        {"CNewAIDialog", [] { return new viewer::CNewAIDialog; }, Closing::OkCancel},
        {"CSearchDio", [] { return new CSearchDio; }, Closing::OkCancel},
        {"CIndexDia",
         [] {
             // Static, so that it outlives this function and is still there while the dialog is in
             // use; the mail dialog's profile and registry below are static for the same reason.
             static int selection = 0;
             return new viewer::CIndexDia({"red", "blue"}, selection);
         },
         Closing::OkCancel},
        {"CCreditForm",
         [] {
             viewer::PaymentFlags every;
             // Every payment kind is switched on.
             every.fill(1);
             return new CCreditForm(every, 2026);
         },
         Closing::OkCancel},
        {"CPrintChoice", [] { return new CPrintChoice; }, Closing::OkCancel},
        {"CSendMailDialog",
         [] {
             static viewer::ViewerProfile remembered;
             static CRegistry registry;
             return new CSendMailDialog(remembered, registry, "/");
         },
         Closing::OkCancel},
    };
}

}  // namespace

TEST(ViewerDialogWalk, EveryDialogClassOfTheViewerIsWalked)
{
    std::set<std::string> listed(std::begin(kViewerDialogClasses), std::end(kViewerDialogClasses));
    std::set<std::string> walked;
    for (const DialogCase& c : ViewerDialogs())
        EXPECT_TRUE(walked.insert(c.name).second) << c.name << " twice";
    // Comparing whole sets works both ways: it finds a class without a case and a case whose class
    // is not in the headers.
    EXPECT_EQ(walked, listed);
}

TEST(ViewerDialogWalk, EveryDialogEndsWithTheStandardRowAndOpensInItsFirstField)
{
    std::vector<DialogCase> cases = ViewerDialogs();
    // The item dialog as the viewer shows it: OK and a Cancel that stays
    // disabled.
    cases.push_back({"CEditDialog", [] { return new CEditDialog(nullptr, CViewerFrame::ItemDialogForm()); },
                     Closing::OkCancel});
    dialogwalk::ExpectStandardButtonRows(cases);
    int focused = 0, entered = 0;
    dialogwalk::ExpectFirstFieldFocusedAndEnterPressesDefault(cases, focused, entered);
}
