// Every dialog closes with the one standard button row: OK (and Cancel) at
// the bottom right, the standard border away from the dialog's edges, OK the
// default button.
#include "app/ui/AboutDlg.h"
#include "app/ui/AddToolDia.h"
#include "app/ui/Introduction.h"
#include "app/ui/ManualRemove.h"
#include "app/ui/ReOrderSubCat.h"
#include "app/ui/ReorderCat.h"
#include "app/ui/RepDia.h"
#include "app/ui/ScanDia.h"
#include "app/ui/TipDlg.h"
#include "app/ui/VerifyDio1.h"
#include "catalog/ui/ChoiceDio.h"
#include "platform/ui/DialogKit.h"
#include "publish/ui/MailConfigurationDlg.h"
#include "publish/ui/MailDlg.h"
#include "tests/support/GuiTest.h"
#include "tests/support/NoSecretService.h"

#include <functional>
#include <memory>

namespace {

struct DialogCase
{
    const char* name;
    std::function<wxDialog*()> make;
    bool hasCancel;
};

}

TEST(DialogLayout, EveryDialogEndsWithTheStandardButtonRow)
{
    // The mail dialog reads and writes its settings, the password with them.
    UseNoSecretService();
    const DialogCase cases[] = {
        {"alert", [] { return new CAlertDialog; }, false},
        {"decision", [] { return new CDecision; }, true},
        {"delete", [] { return new CDeleteDia; }, true},
        {"plug-in download", [] { return new CD3DownDia; }, true},
        {"verify", [] { return new CVerifyDio1; }, true},
        {"about", [] { return new CAboutDlg; }, false},
        {"tool bars", [] { return new CAddToolDia; }, true},
        {"welcome", [] { return new CIntroduction; }, false},
        {"tip", [] { return new CTipDlg; }, false},
        {"report", [] { return new CRepDia; }, true},
        {"scan", [] { return new CScanDia(nullptr); }, true},
        {"reorder categories", [] { return new CReorderCat; }, true},
        {"manual remove", [] { return new CManualRemove; }, true},
        {"reorder sub-categories", [] { return new CReOrderSubCat; }, true},
        {"mail", [] { return new CMailDlg; }, true},
        {"mail server", [] { return new CMailConfigurationDlg; }, true},
    };
    std::vector<wxSize> gaps;
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog(c.make());
        dialog->Layout();
        auto* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
        ASSERT_TRUE(ok);
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
        const wxSize client = dialog->GetClientSize();
        wxRect buttons = ok->GetRect();
        auto* cancel = wxDynamicCast(dialog->FindWindow(wxID_CANCEL), wxButton);
        EXPECT_EQ(cancel != nullptr, c.hasCancel);
        if (cancel) {
            EXPECT_EQ(cancel->GetRect().y, ok->GetRect().y) << "OK and Cancel share one row";
            buttons.Union(cancel->GetRect());
        }
        // The same distance from the right and the bottom edge everywhere:
        // the standard border plus what the platform puts round its buttons.
        const wxSize gap(client.x - buttons.GetRight() - 1, client.y - buttons.GetBottom() - 1);
        EXPECT_GE(gap.x, platform::kDialogBorder);
        EXPECT_GE(gap.y, platform::kDialogBorder);
        if (gaps.empty())
            gaps.push_back(gap);
        EXPECT_EQ(gap, gaps.front());
    }
}
