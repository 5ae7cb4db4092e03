// The catalog wizard, its continue command, the project profile and the
// order form's company data.
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ChoiceDio.h"
#include "design/ui/CreditCards.h"
#include "items/CategoryRules.h"
#include "items/ui/CateIntroDlg.h"
#include "items/ui/NewAIDialog.h"
#include "items/ui/ProjectDia.h"
#include "items/ui/WizContinue.h"
#include "platform/ResourcePath.h"

#include <wx/filename.h>

namespace {
// Shown together when the name is empty: this one becomes the caption of the reopened project
// dialog, the next one the alert before it.
const wxString kProjectMustBeEntered = "PROJECT NAME MUST BE ENTERED.";
const wxString kEnterProjectName = "You must enter the project name in order to continue.Please press enter to continue.";
}  // namespace

wxString CDriveView::GetTemplatesFolder() const
{
    // The program's own pictures, wherever it was started from.
    return MoxResourcePath("templates");
}

// The path goes into the profile first because the two calls after it take no argument.
void CDriveView::UseTitleScreen(const wxString& path)
{
    m_profile.m_titleScreen = path;
    SaveTitleScreenSetting();
    OnDisplayIntroductionScreen();
}

// ------------------------------------------------------------ company data

void CDriveView::OnSetupOrderForm()
{
    m_bWizardBack = 0;
    ClosePageDesigner();
    CNewAIDialog dialog(this);
    dialog.TakeFrom(m_catalog.m_companyInfo);
    // An empty first entry, the company name, stands for a form not yet filled in.
    // OnClearOrderForm therefore brings the first-time message back.
    if (m_catalog.m_companyInfo[0].empty())
        CAlertDialog::Show(CNewAIDialog::kFirstTimeMessage);
    if (m_bWizardRunning == 1)
        dialog.m_wizardText = CNewAIDialog::kWizardText;
    if (dialog.ShowModal() == wxID_OK)
        dialog.GiveTo(m_catalog.m_companyInfo);
    // Taken whatever button closed the dialog, while the entries are stored only on OK. The
    // wizard's Company step reads this flag right after the call: 1 leads back to Project, 0 on to
    // Payment.
    m_bWizardBack = dialog.m_bBack == 1 ? 1 : 0;
    m_hintText = "Changes to the profile will be saved";
}

void CDriveView::OnClearOrderForm()
{
    // Empties the strings but keeps the entries, so code that reads m_companyInfo[0] still finds
    // an element there.
    for (wxString& s : m_catalog.m_companyInfo)
        s.clear();
}

// ------------------------------------------------------------ project profile

void CDriveView::OnProjectProfile()
{
    CProjectDia dialog(this, this);
    dialog.m_editName = m_profile.m_projectName;
    dialog.m_editUrl = m_profile.m_projectUrl;
    dialog.m_editTitleScreen = m_profile.m_titleScreen;
    // Compared after the dialog, so a cancel or an unchanged path neither saves the setting nor
    // redraws the introduction screen.
    const wxString titleBefore = m_profile.m_titleScreen;
    if (dialog.ShowModal() == wxID_OK) {
        m_profile.m_projectName = dialog.m_editName;
        m_profile.m_projectUrl = dialog.m_editUrl;
        m_profile.m_titleScreen = dialog.m_editTitleScreen;
        // "Parts" becomes "Parts.mox", which is then the catalog path too. A name that already
        // holds ".mox" leaves both as they are.
        if (!m_profile.m_projectName.Contains(".mox")) {
            m_profile.m_projectName += ".mox";
            m_catalog.m_catalogPath = m_profile.m_projectName;
        }
    }
    if (m_profile.m_titleScreen != titleBefore) {
        SaveTitleScreenSetting();
        OnDisplayIntroductionScreen();
    }
}

// ------------------------------------------------------------ catalog wizard

CDriveView::WizardStep CDriveView::RunProjectStep(CProjectDia& project)
{
    // The caller's dialog object is shown repeatedly, so each showing is loaded from the profile.
    // After a rejected name the field comes up empty while the link and title screen keep what was
    // typed.
    auto fill = [&] {
        project.m_editName = m_profile.m_projectName;
        project.m_editUrl = m_profile.m_projectUrl;
        project.m_editTitleScreen = m_profile.m_titleScreen;
    };
    auto take = [&] {
        m_profile.m_projectName = project.m_editName;
        m_profile.m_projectUrl = project.m_editUrl;
        m_profile.m_titleScreen = project.m_editTitleScreen;
    };
    // A rejected name is cleared rather than reported by a return value: "7Parts" becomes empty,
    // and the loop below treats it like a name never entered.
    auto digitRule = [&] {
        if (items::StartsWithDigit(m_profile.m_projectName)) {
            CAlertDialog::Show(items::kProjectNameDigitMessage);
            m_profile.m_projectName.clear();
        }
    };
    project.m_captionText = "Setup Project Name, Main Web Link, and Title Screen";
    fill();
    const wxString titleBefore = m_profile.m_titleScreen;
    if (project.ShowModal() != wxID_OK)
        return WizardStep::End;
    take();
    if (m_profile.m_titleScreen != titleBefore) {
        SaveTitleScreenSetting();
        // A ".swf" title screen is saved like the others but not displayed at this point.
        if (!m_profile.m_titleScreen.Contains(".swf"))
            OnDisplayIntroductionScreen();
    }
    digitRule();
    // Left only with a usable name or by a cancel, so the Company step is never reached with an
    // empty project name.
    while (m_profile.m_projectName.empty()) {
        project.m_captionText = kProjectMustBeEntered;
        fill();
        CAlertDialog::Show(kEnterProjectName);
        if (project.ShowModal() != wxID_OK)
            return WizardStep::Stop;
        take();
        digitRule();
    }
    return WizardStep::Company;
}

// Shows the hub once and carries out the command named by its m_nextStep. Hub as the result means
// "show it again". OnCatalogWizard follows the other steps too, whereas OnContinueWizard finishes
// on anything but Hub, so "GOBACK" ends it there.
CDriveView::WizardStep CDriveView::RunHubStep(CWizContinue& hub, bool inWizard)
{
    hub.m_bWizardRunning = m_bWizardRunning;
    hub.ShowModal();
    const wxString step = hub.m_nextStep;
    // Outside the wizard "Insert More Items" is the multi-file insert, after
    // which the hub is done; inside, it leads back to the item source.
    if (step == "INSERTITEM" && !inWizard) {
        OnNewItemEntry();
        return WizardStep::End;
    }
    if (step == "GOBACK" || step == "INSERTITEM")
        return WizardStep::Source;
    // The editing commands fall through to the final return, which brings the hub up again; an
    // unrecognised step text ends the run.
    if (step == "EDITCATE")
        OnEditCustomCategories();
    else if (step == "CHANGEPROJECT")
        OnProjectProfile();
    else if (step == "CHANGECOMP")
        OnSetupOrderForm();
    else if (step == "FORMATPAGE") {
        CAlertDialog::Show(wxString("Selecting the Arrange Page Format will exit the Wizard.\n") +
                           "You can always get back to this point by going to the\n [Tools | Catalog Wizard] Menu.");
        OnAdvancePageDesign();
        return WizardStep::End;
    } else if (step == "GENHTML")
        OnHtmlFromFormattedPages();
    else if (step == "MAKECD")
        OnBurnCatalogCd();
    else
        return WizardStep::End;
    return WizardStep::Hub;
}

// Runs the wizard as a loop over steps: each case shows its dialog and picks the next step, so
// Back is simply an earlier step. The project dialog and the hub live outside the loop and are
// reused on every visit; the other dialogs are built anew.
void CDriveView::OnCatalogWizard()
{
    m_bWizardRunning = 1;
    ClosePageDesigner();
    CProjectDia project(this, this);
    CWizContinue hub(this);
    WizardStep step = WizardStep::Project;
    while (step != WizardStep::End && step != WizardStep::Stop) {
        switch (step) {
        case WizardStep::Project:
            step = RunProjectStep(project);
            break;
        case WizardStep::Company:
            OnSetupOrderForm();
            step = m_bWizardBack ? WizardStep::Project : WizardStep::Payment;
            break;
        case WizardStep::Payment: {
            CCreditCards payment(this);
            payment.m_captionText = "Catalog Wizard Credit Card.";
            RunPaymentOptions(payment);
            // Only Back is looked at; closing the payment dialog any other way moves on to the
            // categories.
            step = payment.m_bBack ? WizardStep::Company : WizardStep::Categories;
            break;
        }
        case WizardStep::Categories: {
            // Copied on entry here, after the Company step, so a name changed by going back is
            // picked up on the next pass.
            m_catalog.m_companyName = m_catalog.m_companyInfo[0];
            m_categoryWizard.m_titleText = "Setup Catagory folders";
            for (const wxString& name : m_categoryInfo.GetCategories())
                m_categoryWizard.AddCategory(name);
            CCateIntroDlg categories(m_categoryWizard, this);
            const int result = categories.ShowModal();
            if (m_categoryWizard.m_bBack) {
                // m_categoryWizard outlives this step. Left set, the flag would send the next
                // visit back to Payment even after OK.
                m_categoryWizard.m_bBack = 0;
                step = WizardStep::Payment;
            } else {
                step = result == wxID_OK ? WizardStep::Source : WizardStep::End;
            }
            break;
        }
        case WizardStep::Source: {
            CChoiceDio source;
            source.m_caption = "Insert Items (images, documents, files...)";
            const int result = source.ShowModal();
            if (source.m_bBack) {
                step = WizardStep::Categories;
            } else if (result == wxID_OK) {
                // The chosen categories are added before either entry command starts, and only on
                // OK; Back and cancel add none.
                for (const wxString& name : m_categoryWizard.m_selectedCategories)
                    m_categoryInfo.AddCategory(name);
                if (source.m_choice == 1) {
                    if (g_pMainFrame)
                        g_pMainFrame->OnScanNewDocument();
                    // Leaves without the reset at the end, so m_bWizardRunning is still 1 after
                    // the scan command.
                    return;
                }
                if (source.m_choice == 2)
                    OnNewEntry();
                step = WizardStep::Hub;
            } else {
                // Cancelling the item source does not end the wizard; it goes to the hub, as OK
                // does once any new entry is done.
                step = WizardStep::Hub;
            }
            break;
        }
        case WizardStep::Hub:
            step = RunHubStep(hub, true);
            break;
        case WizardStep::End:
        case WizardStep::Stop:
            break;
        }
    }
    if (step == WizardStep::Stop)
        return;
    SetFocus();
    m_bWizardRunning = 0;
}

void CDriveView::OnContinueWizard()
{
    ClosePageDesigner();
    CWizContinue hub(this);
    for (;;) {
        // Cleared on every pass because an earlier wizard run may have left it at 1. RunHubStep
        // hands it to the hub, and OnSetupOrderForm would otherwise show the wizard text.
        m_bWizardRunning = 0;
        if (RunHubStep(hub, false) != WizardStep::Hub)
            return;
    }
}
