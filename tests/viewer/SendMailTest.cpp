// The Send Mail dialog's checks, the attachment's path and what the mail
// program is handed.
#include "viewer/SendMail.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(SendMail, AnAddressNeedsAnAtSignAndADotAnywhere)
{
    struct Case
    {
        const char* address;
        bool valid;
    };
    const Case cases[] = {{"ann@example.com", true}, {"a.b@c", true}, {"@.", true},
                          {"ann@example", false},     {"ann.example.com", false}, {"", false}};
    // A valid address comes back unchanged and a bad one as an empty string, so the caller tells
    // them apart by emptiness. The test is loose: "@." passes, while "ann@example" fails for want
    // of a dot.
    for (const Case& c : cases)
        EXPECT_EQ(ValidateAddress(c.address), c.valid ? wxString(c.address) : wxString()) << c.address;
}

namespace {
// The arguments follow the order login, sender, recipient, copy recipient, which is not the order
// of the checks.
MailMessage Fields(const char* login, const char* from, const char* to, const char* cc)
{
    MailMessage m;
    m.loginId = login;
    m.from = from;
    m.to = to;
    m.cc = cc;
    return m;
}
}  // namespace

TEST(SendMail, FieldsAreCheckedLoginCcFromTo)
{
    // The common ending of three messages, compared letter for letter.
    const wxString bad = "email has a bad format.\nPlease enter this feild again.";
    struct Case
    {
        MailMessage message;
        wxString failure;
    };
    // Login, sender, recipient, copy recipient.
    const Case cases[] = {
        {Fields("", "bad", "bad", "bad"), "Please enter your LOGIN ID\nin order to send e-mail!"},
        {Fields("me", "bad", "bad", "bad"), "The CC: " + bad},
        {Fields("me", "", "bad", ""), "The From: " + bad},
        {Fields("me", "", "d@e.f", ""), "The From: " + bad},
        {Fields("me", "a@b.c", "bad", ""), "The To: " + bad},
        {Fields("me", "a@b.c", "", ""), "The To: " + bad},
        {Fields("me", "a@b.c", "d@e.f", "x@y.z"), ""},
        {Fields("me", "a@b.c", "d@e.f", ""), ""},
    };
    // The first failure decides the message. With all fields bad the login is reported, and once
    // it is filled in, the copy recipient. An empty copy recipient is accepted, but an empty
    // sender or recipient is not.
    for (const Case& c : cases) {
        const MailMessage& m = c.message;
        EXPECT_EQ(CheckMailFields(m), c.failure) << m.loginId << "|" << m.from << "|" << m.to << "|" << m.cc;
    }
}

TEST(SendMail, TheAttachmentIsAFileOfTheCatalog)
{
    const wxString home = testenv::NewFolder("cat") + "/";
    testenv::WriteFile(home + "Data/ring.jpg", "x");
    // This file really exists one level above the catalog, so the empty result below is due to its
    // place and not to its absence.
    testenv::WriteFile(home + "../secret.txt", "x");
    EXPECT_EQ(CompleteAttachment(home, "ring.jpg"), home + "Data/ring.jpg");
    EXPECT_EQ(CompleteAttachment(home, "Data\\ring.jpg"), home + "Data/ring.jpg");
    // A full path comes back as it is, although the test creates no such file.
    EXPECT_EQ(CompleteAttachment(home, "/tmp/x/Order.txt"), "/tmp/x/Order.txt");
    EXPECT_EQ(CompleteAttachment(home, "..\\..\\secret.txt"), "") << "outside the catalog";
    EXPECT_EQ(CompleteAttachment(home, "gone.jpg"), "") << "a file that is not there";
}

TEST(SendMail, TheMailProgramGetsOneArgumentPerValue)
{
    MailMessage m;
    m.to = "seller@shop.example";
    m.cc = "me@home.example";
    m.subject = "ORDER inquiry from: Lee; rm -rf";
    m.messageType = "ORDER:";
    m.attachment = "/tmp/a b/Order.txt";
    // Blanks and the semicolon stay inside their argument, as no shell splits the text. The
    // recipient comes last, after all options.
    EXPECT_EQ(MailProgramArguments(m),
              (StringList{"--utf8", "--subject", "ORDER inquiry from: Lee; rm -rf", "--cc", "me@home.example",
                          "--body", "ORDER:", "--attach", "/tmp/a b/Order.txt", "seller@shop.example"}));
    MailMessage bare;
    bare.to = "a@b.c";
    // Empty copy recipient, subject and attachment leave out their option together with its value.
    // The body is always passed, with a standard text when no message type was set.
    EXPECT_EQ(MailProgramArguments(bare), (StringList{"--utf8", "--body", "MAIL ATTACHEMENT:", "a@b.c"}));
}
