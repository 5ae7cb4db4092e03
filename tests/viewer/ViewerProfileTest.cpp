/*
 * Checks how the text members of a ViewerProfile travel to the registry and back. CustomerValues()
 * and MailValues() pair a stored name with a member pointer, and the tests walk these tables to
 * fill and compare members without naming them. The two groups are saved and loaded by separate
 * calls, so a test can store one and see that the other stays out. Reading back into a fresh
 * profile makes the result depend on what was stored.
 */
#include "viewer/ViewerProfile.h"

#include "catalog/Registry.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace viewer;

TEST(ViewerProfile, ValueNamesAndOrder)
{
    const char* const customer[] = {"BADDRESS1", "BADDRESS2", "CITY1",    "CITY2",     "COUNTRY1",
                                     "COUNTRY2",  "DAYTIME",   "EMAIL",    "EVENINGTIME", "LASTNAME",
                                     "SADDRESS1", "SADDRESS2", "STATE1",   "STATE2",    "SZIP1",
                                     "SZIP2",     "ZIP1",      "ZIP2",     "ACCTNUM",   "AICFIRSTNAME"};
    ASSERT_EQ(CustomerValues().size(), std::size(customer));
    for (size_t i = 0; i < std::size(customer); ++i)
        EXPECT_STREQ(CustomerValues()[i].name, customer[i]) << i;
    const char* const mail[] = {"LASTMAIL", "LASTLOGIN", "LASTCC", "LASTSUBJECT", "LASTFROM"};
    ASSERT_EQ(MailValues().size(), std::size(mail));
    for (size_t i = 0; i < std::size(mail); ++i)
        EXPECT_STREQ(MailValues()[i].name, mail[i]) << i;
    // Each value has a member of its own.
    std::vector<wxString ViewerProfile::*> members;
    for (auto values : {CustomerValues(), MailValues()}) {
        for (const ProfileValue& v : values) {
            // The list runs on through both tables, so a member used twice is caught within one
            // table as well as across the two.
            EXPECT_EQ(std::count(members.begin(), members.end(), v.member), 0) << v.name;
            members.push_back(v.member);
        }
    }
}

TEST(ViewerProfile, NamedMembersSitUnderTheirNames)
{
    // The two the reader most easily mixes up.
    ViewerProfile p;
    p.m_firstName = "Ann";
    p.m_shippingZip = "12345";
    p.m_billingState = "OH";
    CRegistry reg;
    // The stored names are written out below because a round trip cannot see two members swapped
    // alike in saving and loading.
    ASSERT_TRUE(SaveCustomerAddress(reg, p));
    CRegistry check;
    ASSERT_TRUE(check.SetKey(kProfileKey, false));
    EXPECT_EQ(check.ReadString("AICFIRSTNAME", ""), "Ann");
    EXPECT_EQ(check.ReadString("SZIP1", ""), "12345");
    EXPECT_EQ(check.ReadString("STATE1", ""), "OH");
}

TEST(ViewerProfile, CustomerAndMailValuesRoundTripApart)
{
    ViewerProfile first;
    int n = 0;
    // n runs on through both loops: the 20 customer values get "customer 1" to "customer 20", the
    // 5 mail values "mail 21" to "mail 25", so no two members share a text.
    for (const ProfileValue& v : CustomerValues())
        first.*v.member = wxString::Format("customer %d", ++n);
    for (const ProfileValue& v : MailValues())
        first.*v.member = wxString::Format("mail %d", ++n);
    {
        CRegistry reg;
        ASSERT_TRUE(SaveCustomerAddress(reg, first));
    }

    // A new start: the customer values are back, the mail values were never
    // saved.
    ViewerProfile next;
    CRegistry reg;
    ASSERT_TRUE(LoadCustomerAddress(reg, next));
    ASSERT_TRUE(LoadMailSettings(reg, next));
    for (const ProfileValue& v : CustomerValues())
        EXPECT_EQ(next.*v.member, first.*v.member) << v.name;
    for (const ProfileValue& v : MailValues())
        EXPECT_EQ(next.*v.member, "") << v.name;

    ASSERT_TRUE(SaveMailSettings(reg, first));
    ViewerProfile third;
    ASSERT_TRUE(LoadMailSettings(reg, third));
    for (const ProfileValue& v : MailValues())
        EXPECT_EQ(third.*v.member, first.*v.member) << v.name;
    // "customer 20" is stored under this member's name by now; loading the mail values must not
    // bring it in.
    EXPECT_EQ(third.m_firstName, "");
}

TEST(ViewerProfile, FirstRunReadsEmptyValues)
{
    ViewerProfile p;
    // An old text shows that loading overwrites a member whose value is not stored, instead of
    // leaving it.
    p.m_email = "stale";
    CRegistry reg;
    ASSERT_TRUE(LoadCustomerAddress(reg, p));
    EXPECT_EQ(p.m_email, "");
    CRegistry check;
    EXPECT_TRUE(check.KeyExists(kProfileKey));
}

TEST(ViewerProfile, TooLongValueKeepsTheOneSavedBefore)
{
    CRegistry reg;
    ViewerProfile p;
    p.m_billingAddress1 = "1 Main St";
    ASSERT_TRUE(SaveCustomerAddress(reg, p));
    // 255 is the first length refused and 254, below, the longest one kept. Saving still reports
    // success, and the city of the same call is stored, so a refusal concerns one value and not
    // the whole save.
    for (size_t length : {255u, 300u}) {
        p.m_billingAddress1 = wxString('x', length);
        p.m_billingCity = wxString::Format("City %zu", length);
        ASSERT_TRUE(SaveCustomerAddress(reg, p));
        ViewerProfile back;
        ASSERT_TRUE(LoadCustomerAddress(reg, back));
        EXPECT_EQ(back.m_billingAddress1, "1 Main St") << length;
        EXPECT_EQ(back.m_billingCity, p.m_billingCity);
    }
    p.m_billingAddress1 = wxString('y', 254);
    ASSERT_TRUE(SaveCustomerAddress(reg, p));
    ViewerProfile back;
    ASSERT_TRUE(LoadCustomerAddress(reg, back));
    EXPECT_EQ(back.m_billingAddress1, p.m_billingAddress1);
}
