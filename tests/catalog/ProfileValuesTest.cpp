// The profile table read and written as a whole: every value of the table
// comes back as it was saved, and a missing key gives the value's default.
#include "catalog/ProfileValues.h"
#include "catalog/Registry.h"
#include "platform/TempFolder.h"
#include "platform/UserFolders.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using catalog::Profile;
using catalog::ProfileValue;

const wxString kProfile = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";

// Opens the profile key anew for each object. The tests that save first do so in an inner block,
// so the writing CRegistry is gone before a second one reads the values back.
struct OpenProfile
{
    CRegistry reg;
    OpenProfile() { EXPECT_EQ(reg.SetKey(kProfile, true), 1); }
};

// A value of its own for each row, unlike every default, so that a row
// read into or written from the wrong member shows.
wxString TextFor(size_t row) { return wxString::Format("value %zu", row); }
// A flag gets the opposite of its default. Other numbers step by 7 from -100, so row 0 gives -100
// and row 10 gives -30; no two rows share one, and none gives 0, as 100 is no multiple of 7.
int NumberFor(const ProfileValue& v, size_t row)
{
    if (v.kind == ProfileValue::Kind::Flag)
        return v.DefaultText() == "1" ? 0 : 1;
    return static_cast<int>(row) * 7 - 100;
}

// A text with a savedText accessor is saved from that member, not from the one it is loaded into,
// so the value is put there. The tests read it back through text.
void SetSaved(const ProfileValue& v, size_t row, Profile& s)
{
    if (v.kind == ProfileValue::Kind::Text)
        (v.savedText ? v.savedText : v.text)(s) = TextFor(row);
    else
        v.number(s) = NumberFor(v, row);
}

}

TEST(ProfileValues, EveryValueSavedIsReadBackEqual)
{
    const auto& table = catalog::ProfileValues();
    {
        auto saved = std::make_unique<Profile>();
        for (size_t row = 0; row < table.size(); ++row)
            SetSaved(table[row], row, *saved);
        OpenProfile p;
        catalog::SaveProfileValues(p.reg, *saved);
    }
    OpenProfile p;
    auto loaded = std::make_unique<Profile>();
    catalog::LoadProfileValues(p.reg, *loaded);
    for (size_t row = 0; row < table.size(); ++row) {
        const ProfileValue& v = table[row];
        SCOPED_TRACE(v.name);
        // This row ignores the number SetSaved gave it: whatever the member held, 0 comes back.
        if (v.write == ProfileValue::Write::AsNotFirstRun)
            EXPECT_EQ(v.number(*loaded), 0) << "a saved profile is never a first run";
        else if (v.kind == ProfileValue::Kind::Text)
            EXPECT_EQ(v.text(*loaded), TextFor(row));
        else
            EXPECT_EQ(v.number(*loaded), NumberFor(v, row));
    }
}

TEST(ProfileValues, MissingKeysGiveTheDefaults)
{
    // Nothing is saved beforehand, so the defaults show only if the key holds no values left by
    // another test.
    OpenProfile p;
    auto loaded = std::make_unique<Profile>();
    // Every member starts away from its default, so that a value left
    // unread shows.
    const auto& table = catalog::ProfileValues();
    for (size_t row = 0; row < table.size(); ++row)
        SetSaved(table[row], row, *loaded);
    catalog::LoadProfileValues(p.reg, *loaded);
    for (const ProfileValue& v : table) {
        SCOPED_TRACE(v.name);
        if (v.kind == ProfileValue::Kind::Text)
            EXPECT_EQ(v.text(*loaded), v.DefaultText());
        else
            EXPECT_EQ(v.number(*loaded), wxAtoi(v.DefaultText()));
    }
    // Folders lie below the user's documents or in the temporary folder.
    EXPECT_EQ(loaded->m_docPath, platform::CatalogWorkFolder());
    EXPECT_EQ(loaded->m_scanImagePath, platform::TempFolder());
}

// The other tests call text or number by the row's kind without asking whether it is set, so each
// row must have the accessor of its kind and not the other. Two rows of one name would share a
// single stored value.
TEST(ProfileValues, NamesAreUniqueAndEachRowHasItsMember)
{
    std::set<wxString> names;
    for (const ProfileValue& v : catalog::ProfileValues()) {
        SCOPED_TRACE(v.name);
        EXPECT_TRUE(names.insert(v.name).second) << "named twice";
        EXPECT_EQ(static_cast<bool>(v.text), v.kind == ProfileValue::Kind::Text);
        EXPECT_EQ(static_cast<bool>(v.number), v.kind != ProfileValue::Kind::Text);
    }
}

// Each text is stored as "before" first, so a save that skips an empty text can be told from one
// that writes it.
TEST(ProfileValues, EmptyTextsFollowTheirRules)
{
    const auto& table = catalog::ProfileValues();
    {
        OpenProfile p;
        for (const ProfileValue& v : table)
            if (v.kind == ProfileValue::Kind::Text)
                p.reg.WriteString(v.name, "before");
        auto empty = std::make_unique<Profile>();
        catalog::SaveProfileValues(p.reg, *empty);
    }
    OpenProfile p;
    auto loaded = std::make_unique<Profile>();
    catalog::LoadProfileValues(p.reg, *loaded);
    for (const ProfileValue& v : table) {
        if (v.kind != ProfileValue::Kind::Text)
            continue;
        SCOPED_TRACE(v.name);
        // This rule is asked first: the stored text is then still "before", not empty, so the rule
        // for reading empty texts has nothing to act on.
        if (v.write == ProfileValue::Write::IfNotEmpty)
            EXPECT_EQ(v.text(*loaded), "before") << "an empty text keeps the stored one";
        else if (v.read == ProfileValue::Read::EmptyGivesDefault)
            EXPECT_EQ(v.text(*loaded), v.DefaultText());
        else
            EXPECT_EQ(v.text(*loaded), "");
    }
}
