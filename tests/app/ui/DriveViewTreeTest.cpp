// Catalogs built through the record builders: lines, nodes, pictures, the
// parallel lists and the item handle table.
#include "tests/app/ui/CatalogFixture.h"
#include "tests/app/ui/MainViewFixture.h"

#include "app/ui/DriveViewIds.h"

using CatalogTree = CatalogTest;

TEST_F(CatalogTree, NewCategoryGivesLineNodesPicturesAndHandle)
{
    wxString path = File("a.jpg");
    wxTreeItemId item = Insert("Rings", "Gold", path, "L", "K", "D");
    ASSERT_TRUE(item.IsOk());

    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    // The arguments and the stored fields differ in order: label, keywords and description go in
    // as L, K, D, but the line holds K, D, L after the path. Tabs separate the fields and a line
    // end closes the record.
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Rings\tGold\t" + path + "\tK\tD\tL\n");
    EXPECT_EQ(view->m_lineBuffer, view->m_catalog.m_itemRecords[0]);
    EXPECT_EQ(TopTexts(), (StringList{"Rings"}));
    wxTreeItemId category = Top("Rings");
    wxTreeItemId sub = Child(category, "Gold");
    EXPECT_EQ(Texts(sub), (StringList{"L"}));
    EXPECT_EQ(view->GetItemParent(item), sub);

    EXPECT_TRUE(view->IsBold(category));
    EXPECT_FALSE(view->IsBold(sub));
    EXPECT_TRUE(view->IsExpanded(category));
    EXPECT_EQ(view->GetBackgroundColour(), wxColour(249, 211, 134));
    EXPECT_EQ(Image(category), IMG_BOOK);
    EXPECT_EQ(SelectedImage(category), IMG_OPEN_BOOK);
    EXPECT_EQ(Image(sub), IMG_SUBCATEGORY);
    EXPECT_EQ(SelectedImage(sub), IMG_SUBCATEGORY);
    EXPECT_EQ(Image(item), IMG_ITEM);
    EXPECT_EQ(SelectedImage(item), IMG_ITEM);

    // The count is also the next free slot: the first item takes slot 0, the same index as its
    // line in m_itemRecords.
    EXPECT_EQ(view->m_itemHandleCount, 1);
    EXPECT_EQ(view->m_itemHandles[0], item);
    EXPECT_EQ(view->m_hFirstCategory, category);
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    EXPECT_TRUE(view->m_catalog.m_missingItems.empty());
    EXPECT_TRUE(view->m_catalog.m_errorItems.empty());

    // Without a label the node shows the full path.
    wxString other = File("b.jpg");
    wxTreeItemId plain = Insert("Watches", "Steel", other);
    EXPECT_EQ(view->GetItemText(plain), other);
    // Empty fields keep their tabs, so keywords, description and label stay at fields 3, 4 and 5
    // even when nothing was given for them.
    EXPECT_EQ(view->m_catalog.m_itemRecords[1], "Watches\tSteel\t" + other + "\t\t\t\n");
    EXPECT_EQ(TopTexts(), (StringList{"Rings", "Watches"}));
    EXPECT_EQ(view->m_hFirstCategory, category);
}

TEST_F(CatalogTree, ExistingCategoryGetsSubcategoriesAtTheEnd)
{
    Insert("Rings", "Gold", File("a.jpg"), "A");
    // Building the first category has set the flag. It is cleared here so that the check further
    // down proves that adding to an existing category sets it as well.
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    Insert("Rings", "Silver", File("b.jpg"), "B");
    Insert("Rings", "Silver", File("c.jpg"), "C");
    Insert("Rings", "Gold", File("d.jpg"), "D");
    // A sub-category may carry the name of its own category. The search for it must look only
    // below the category node, or this item would end up on the wrong level.
    Insert("Rings", "Rings", File("e.jpg"), "E");
    wxTreeItemId category = Top("Rings");
    EXPECT_EQ(TopTexts(), (StringList{"Rings"}));
    // Sub-categories stand in the order of their first use, not by alphabet, and the second "Gold"
    // item goes into the node that is already there.
    EXPECT_EQ(Texts(category), (StringList{"Gold", "Silver", "Rings"}));
    EXPECT_EQ(Texts(Child(category, "Gold")), (StringList{"A", "D"}));
    EXPECT_EQ(Texts(Child(category, "Silver")), (StringList{"B", "C"}));
    EXPECT_EQ(Texts(Child(category, "Rings")), (StringList{"E"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 5u);
    // The two lists run parallel to m_itemRecords with one entry per line, repeats included: index
    // 3 is the line of d.jpg, so it reads "Rings" and "Gold" although both names occurred before.
    EXPECT_EQ(view->m_catalog.m_itemCategories, (StringList{"Rings", "Rings", "Rings", "Rings", "Rings"}));
    EXPECT_EQ(view->m_catalog.m_itemSubcategories, (StringList{"Gold", "Silver", "Silver", "Gold", "Rings"}));
    ExpectHandlesFollowLines();
}

TEST_F(CatalogTree, CategoryPicturesFollowTheBuiltInTable)
{
    struct Case
    {
        const char* name;
        int image, selected;
    };
    // The first number is the normal picture, the second the one for the selected state. Names
    // have to match letter for letter: "Residential" gets 0 and 0, while "residential" falls back
    // to the general pair 8 and 14. The spelling of these names is therefore part of the lookup.
    const Case cases[] = {
        {"Real Estate Papers, Deeds, Titles, Mortgage", 11, 11},
        {"Legal Documents, Law Office Records", 1, 1},
        {"General Tax Records", 2, 2},
        {"Residential", 0, 0},
        {"Rental Contracts for Landlords and Tentants", 0, 0},
        {"Finacial and Investment Documents", 3, 3},
        {"Insurance Documents", 9, 9},
        {"Business Receipts and Sales Records", 10, 10},
        {"General Documents and Papers", 5, 4},
        {"residential", 8, 14},
        {"Jewelry Catalog", 8, 14},
    };
    wxString path = File("a.jpg");
    for (const Case& c : cases) {
        Insert(c.name, "Sub", path);
        wxTreeItemId node = Top(c.name);
        ASSERT_TRUE(node.IsOk()) << c.name;
        EXPECT_EQ(Image(node), c.image) << c.name;
        EXPECT_EQ(SelectedImage(node), c.selected) << c.name;
        EXPECT_TRUE(view->IsBold(node)) << c.name;
    }
}

TEST_F(CatalogTree, TreePicturesAreLoaded)
{
    wxImageList* images = view->GetImageList();
    ASSERT_NE(images, nullptr);
    // Fifteen pictures give the indexes 0 to 14, and 14 is the highest one that the category
    // pictures use, so a shorter strip would leave those nodes without a selected picture.
    EXPECT_EQ(images->GetImageCount(), 15);
    int w = 0, h = 0;
    images->GetSize(0, w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    // The pictures come from the strip: the missing-file sign is red, the
    // page of a plain item is white inside.
    wxImage missing = images->GetBitmap(IMG_MISSING).ConvertToImage();
    EXPECT_GT(missing.GetRed(8, 2), 180);
    EXPECT_LT(missing.GetGreen(8, 2), 80);
    wxImage page = images->GetBitmap(IMG_ITEM).ConvertToImage();
    EXPECT_EQ(page.GetRed(5, 2), 255);
    EXPECT_EQ(page.GetBlue(5, 2), 255);
}

TEST_F(CatalogTree, MissingAndFutureFilesAreListedWithTheirPictures)
{
    wxString good = File("good.jpg");
    wxString missing = folder + "/gone.jpg";
    wxString future = FutureFile("future.jpg");
    wxTreeItemId a = Insert("Cat", "Sub", good);
    wxTreeItemId b = Insert("Cat", "Sub", missing);
    wxTreeItemId c = Insert("Cat", "Sub", future);
    // The node shows only "Labelled", so the path for the file check has to come from the item's
    // record and not from the node text.
    wxTreeItemId d = Insert("Cat", "Sub", folder + "/gone2.jpg", "Labelled");
    EXPECT_EQ(Image(a), IMG_ITEM);
    EXPECT_EQ(Image(b), IMG_MISSING);
    EXPECT_EQ(SelectedImage(b), IMG_MISSING);
    EXPECT_EQ(Image(c), IMG_ERROR);
    EXPECT_EQ(SelectedImage(c), IMG_ERROR);
    EXPECT_EQ(Image(d), IMG_MISSING);
    // The entries are item keys of category, sub-category and path. The label is left out, so the
    // labelled item is listed by its path like the other one.
    EXPECT_EQ(view->m_catalog.m_missingItems,
              (StringList{"Cat\tSub\t" + missing, "Cat\tSub\t" + folder + "/gone2.jpg"}));
    EXPECT_EQ(view->m_catalog.m_errorItems, (StringList{"Cat\tSub\t" + future}));
}

TEST_F(CatalogTree, PathWithoutDriveShowsErrorFilePath)
{
    wxTreeItemId item = Insert("Jewelry", "Rings", "a.jpg");
    EXPECT_EQ(view->GetItemText(item), "Error File Path");
    EXPECT_EQ(Image(item), IMG_MISSING);
    // The missing-items key ends with an empty path, while the record below keeps "a.jpg" as it
    // was given. "Jewelry", "Rings" and their two tabs take 14 characters, so the path starts at
    // offset 14 and is still found.
    EXPECT_EQ(view->m_catalog.m_missingItems, (StringList{"Jewelry\tRings\t"}));
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Jewelry\tRings\ta.jpg\t\t\t\n");

    // A path within the first 13 characters of its line is not found: "".
    wxTreeItemId shortOne = Insert("C", "S", "b.jpg");
    EXPECT_EQ(view->GetItemText(shortOne), "");
    EXPECT_EQ(Image(shortOne), IMG_MISSING);
}

TEST_F(CatalogTree, EmptyCategorySubcategoryOrPathIsRefused)
{
    wxString path = File("a.jpg");
    // The builders are called directly with one required text empty at a time. The refusal has to
    // come before any change, because the checks below expect no line, no node, no handle and an
    // untouched modified flag.
    EXPECT_FALSE(view->InsertItemNewCategory("", "S", path, "", "", "").IsOk());
    EXPECT_FALSE(view->InsertItemNewCategory("C", "", path, "", "", "").IsOk());
    EXPECT_FALSE(view->InsertItemNewCategory("C", "S", "", "", "", "").IsOk());
    EXPECT_FALSE(view->InsertItemRecord("C", "S", "", "", "", "").IsOk());
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_TRUE(TopTexts().empty());
    EXPECT_EQ(view->m_itemHandleCount, 0);
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 0);
}

TEST_F(CatalogTree, MergeDoesNotRepeatALineAlreadyPresent)
{
    wxString path = File("a.jpg");
    Insert("Rings", "Gold", path, "A", "k", "d");
    view->m_catalog.m_bMergeLoad = 1;
    wxTreeItemId again = Insert("Rings", "Gold", path, "A", "k", "d");
    // A refused duplicate returns the first category node, which is a valid id. IsOk alone
    // therefore does not tell a caller that an item was added during a merge.
    EXPECT_EQ(again, view->m_hFirstCategory);
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"A"}));
    // A different line is merged.
    wxTreeItemId other = Insert("Rings", "Gold", path, "B", "k", "d");
    // Only the label differs from the first line, which is enough: the whole line is compared, not
    // just category, sub-category and path.
    EXPECT_NE(other, view->m_hFirstCategory);
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    // A merged labelled item finds its path through its own line.
    wxString gone = folder + "/gone.jpg";
    wxTreeItemId missing = Insert("Rings", "Gold", gone, "Gone ring", "k", "d");
    EXPECT_EQ(Image(missing), IMG_MISSING);
    EXPECT_EQ(view->m_catalog.m_missingItems, (StringList{"Rings\tGold\t" + gone}));
    EXPECT_EQ(view->m_entryCategory, "Rings");
    ExpectHandlesFollowLines();
}

TEST_F(CatalogTree, TabsAndLineEndsInTextsKeepTheLineWhole)
{
    wxString path = File("a.jpg");
    wxTreeItemId item = Insert("Rings", "Gold", path, "Two\tparts", "red\nblue", "line one\r\nline two");
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    const wxString& line = view->m_catalog.m_itemRecords[0];
    // A tab inside a text would shift the later fields and a line end would cut the record, so
    // both become a space. The pair \r\n counts as one line end and leaves a single space, not
    // two.
    EXPECT_EQ(line, "Rings\tGold\t" + path + "\tred blue\tline one line two\tTwo parts\n");
    EXPECT_EQ(view->GetItemText(item), "Two parts");
    // Lookups work with the cleaned label, so a caller that still holds the text with the tab in
    // it has to use "Two parts" instead.
    EXPECT_EQ(view->FindItemLabel("Rings", "Gold", path), "Two parts");
    EXPECT_EQ(view->GetItemFullPath("Rings", "Gold", "Two parts"), path);
}

// Two items of one sub-category under the same label: removing the second
// node removes its own line, and the first node stays with its line.
TEST_F(CatalogTree, RemovingANodeRemovesItsOwnLineAmongEqualLabels)
{
    const wxString first = File("first.jpg"), second = File("second.jpg");
    const wxTreeItemId a = Insert("Rings", "Gold", first, "Ring", "", "");
    const wxTreeItemId b = Insert("Rings", "Gold", second, "Ring", "", "");
    ASSERT_TRUE(a.IsOk() && b.IsOk() && a != b);
    // Category, sub-category and label are the same for both lines, so a removal that went by
    // those texts would take the first line. The node itself has to decide which line goes.
    view->RemoveItemNode(b);
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].Contains(first));
    const wxTreeItemId gold = Child(Top("Rings"), "Gold");
    ASSERT_EQ(view->GetChildrenCount(gold, false), 1u);
    wxTreeItemIdValue cookie;
    EXPECT_EQ(view->GetFirstChild(gold, cookie), a);
    ExpectHandlesFollowLines();
}

TEST_F(CatalogTree, RemovedCategoryIsBuiltAgainByTheNextItem)
{
    wxString path = File("a.jpg");
    wxTreeItemId item = Insert("Rings", "Gold", path);
    Insert("Rings", "Gold", File("b.jpg"));
    Insert("Watches", "Steel", File("c.jpg"));
    view->RemoveItemNode(item);
    // The slots close up after a removal, so slot 0 now holds the node of b.jpg, which was in slot
    // 1 before.
    view->RemoveItemNode(view->m_itemHandles[0]);
    wxTreeItemId sub = Child(Top("Rings"), "Gold");
    view->RemoveItemNode(sub);
    // The tree is taken down from the bottom: items first, then the sub-category, then the
    // category. The call returns an invalid id here although the category is removed, so the
    // result is no sign of failure.
    EXPECT_FALSE(view->RemoveCategoryNode(Top("Rings")).IsOk());
    EXPECT_EQ(TopTexts(), (StringList{"Watches"}));
    // Every entry of the name is gone, with its sub-category entry.
    EXPECT_EQ(view->m_catalog.m_itemCategories, (StringList{"Watches"}));
    EXPECT_EQ(view->m_catalog.m_itemSubcategories, (StringList{"Steel"}));
    // The first category was the one removed, so the member has to move on to the next top node.
    // Otherwise it would hold the id of a deleted node.
    EXPECT_EQ(view->m_hFirstCategory, Top("Watches"));

    wxTreeItemId again = Insert("Rings", "Silver", path);
    ASSERT_TRUE(again.IsOk());
    // The category does not get its old place back: it is built as a new node behind the ones that
    // remained.
    EXPECT_EQ(TopTexts(), (StringList{"Watches", "Rings"}));
    EXPECT_TRUE(view->IsBold(Top("Rings")));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    ExpectHandlesFollowLines();

    // A builder called for a category that has no node builds it too.
    wxTreeItemId direct = view->InsertItemRecord("Bracelets", "Charm", path, "", "", "");
    ASSERT_TRUE(direct.IsOk());
    EXPECT_EQ(TopTexts(), (StringList{"Watches", "Rings", "Bracelets"}));
    EXPECT_EQ(Texts(Child(Top("Bracelets"), "Charm")), (StringList{path}));
    ExpectHandlesFollowLines();
}

TEST_F(CatalogTree, HandleTableHolds5000ItemsAndSaysSoOnce)
{
    // The remainder of i by 50 spreads the items over 50 categories with 100 items each, so the
    // limit is shown to count over the whole tree and not per category.
    for (int i = 0; i < 5000; ++i)
        Insert(wxString::Format("Cat%d", i % 50), "Sub", wxString::Format("C:\\p\\%d.jpg", i));
    EXPECT_EQ(view->m_itemHandleCount, 5000);
    ExpectHandlesFollowLines();

    wxTreeItemId extra;
    // The macro fails the test when the expected dialog does not come up during the insertion. The
    // item is inserted all the same, only without a slot.
    wxTEST_DIALOG(extra = Insert("Cat1", "Sub", "C:\\p\\extra.jpg"),
                  wxExpectModal<CAlertDialog>(
                      "The item list already holds 5000 items, the most it can keep track of.\n"
                      "Items added beyond that number stay in the list but cannot be selected by the page "
                      "designer."));
    ASSERT_TRUE(extra.IsOk());
    EXPECT_EQ(view->m_itemHandleCount, 5000);
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 5001u);
    // The line of this item is at index 5000, one past the last slot 4999, so the text is found
    // but there is no handle to return.
    EXPECT_EQ(view->FindItemHandle("extra.jpg"), wxTreeItemId());
    // Said once: the next item goes in quietly.
    EXPECT_TRUE(Insert("Cat2", "Sub", "C:\\p\\extra2.jpg").IsOk());
    EXPECT_EQ(view->AddItemHandle(extra), 0);
    EXPECT_EQ(view->m_itemHandleCount, 5000);

    // The removal of a line without a slot leaves the count alone.
    view->RemoveItemHandle("extra2.jpg", wxTreeItemId());
    EXPECT_EQ(view->m_itemHandleCount, 5000);
    // A line with a slot gives its slot up.
    view->RemoveItemHandle("\\7.jpg", wxTreeItemId());
    EXPECT_EQ(view->m_itemHandleCount, 4999);
}

TEST_F(CatalogTree, HandleTableLookups)
{
    wxTreeItemId a = Insert("Cat", "Sub", File("a.jpg"));
    wxTreeItemId b = Insert("Cat", "Sub", File("b.jpg"));
    wxTreeItemId c = Insert("Cat", "Sub", File("c.jpg"));
    EXPECT_EQ(view->FindItemHandle("b.jpg"), b);
    EXPECT_EQ(view->FindItemHandle("zzz"), wxTreeItemId());
    // When no line holds the text, the handle passed in comes back and no slot changes, so the
    // return value does not show whether anything was stored.
    EXPECT_EQ(view->SetItemHandle("zzz", a), a);
    EXPECT_EQ(view->m_itemHandles[0], a);
    EXPECT_EQ(view->m_itemHandles[1], b);

    // Only the handle table shrinks here; the line of b.jpg stays. The node of c.jpg moves from
    // slot 2 to slot 1, so slots and lines are out of step from now on.
    view->RemoveItemHandle("b.jpg", b);
    EXPECT_EQ(view->m_itemHandleCount, 2);
    EXPECT_EQ(view->m_itemHandles[1], c);
    view->SetItemHandle("b.jpg", b);
    EXPECT_EQ(view->m_itemHandles[1], b);

    EXPECT_EQ(view->SelectItemByRecordText("a.jpg"), a);
    EXPECT_EQ(view->GetSelection(), a);
    EXPECT_EQ(view->m_currentItem, a);
    // A failed search also clears m_currentItem, so code that relies on the current item has to
    // check it after a search.
    EXPECT_FALSE(view->SelectItemByRecordText("nothing").IsOk());
    EXPECT_FALSE(view->m_currentItem.IsOk());

    view->m_searchResults.push_back("x");
    // Clearing the handles drops the search results too.
    view->ClearItemHandles();
    EXPECT_EQ(view->m_itemHandleCount, 0);
    EXPECT_TRUE(view->m_searchResults.empty());
}

TEST_F(CatalogTree, FullPathAndLabelLookups)
{
    wxString a = File("a.jpg");
    Insert("Rings", "Gold", a, "Ring A", "shiny", "A ring");
    Insert("Rings", "Gold", "relative.jpg", "Odd");

    // A full path is returned unchanged, whatever the lists hold.
    EXPECT_EQ(view->GetItemFullPath("", "", "C:\\x\\y.jpg"), "C:\\x\\y.jpg");
    EXPECT_EQ(view->GetItemFullPath("", "", "/x/y.jpg"), "/x/y.jpg");

    view->m_entryCategory = "Other";
    view->m_entrySubcategory = "Thing";
    // Empty category and sub-category arguments stand for m_entryCategory and m_entrySubcategory.
    // These hold "Other" and "Thing", where the label does not exist, and the failed search leaves
    // them as they are.
    EXPECT_EQ(view->GetItemFullPath("", "", "Ring A"), "");
    EXPECT_EQ(view->m_entryCategory, "Other");
    EXPECT_EQ(view->GetItemFullPath("Rings", "Gold", "Ring A"), a);
    EXPECT_EQ(view->m_entryCategory, "Rings");
    EXPECT_EQ(view->m_entrySubcategory, "Gold");
    // The same call as above now succeeds, because the lookup that was given "Rings" and "Gold"
    // stored both names in the entry members.
    EXPECT_EQ(view->GetItemFullPath("", "", "Ring A"), a);
    EXPECT_EQ(view->GetItemFullPath("Rings", "Gold", "Odd"), "Error File Path");

    // A label within the first 13 characters of its line is not found.
    Insert("C", "S", "C:\\b", "x");
    // In the line for this item the label starts at offset 11: 4 characters for "C", "S" and their
    // tabs, 4 for the path and 3 more tabs. That is inside the part that the search passes over.
    EXPECT_EQ(view->GetItemFullPath("C", "S", "x"), "");
    EXPECT_EQ(view->GetItemFullPath("C", "S", "Ring A"), "");
    // While a catalog page is shown, any line holding the name answers.
    view->m_displayKind = "CATALOGPAGE";
    EXPECT_EQ(view->GetItemFullPath("C", "S", "Ring A"), a);

    EXPECT_EQ(view->FindItemLabel("Rings", "Gold", a), "Ring A");
    // The record does carry the label "Odd", but its path has neither a drive nor a leading slash,
    // so the error text is returned in place of the label.
    EXPECT_EQ(view->FindItemLabel("Rings", "Gold", "relative.jpg"), "Error File Path");
    EXPECT_EQ(view->FindItemLabel("Rings", "Gold", folder + "/none.jpg"), "");
    Insert("Rings", "Gold", File("plain.jpg"));
    // An item without a label gives the same empty text as a path that is not listed, so the
    // result cannot be used to test whether an item exists.
    EXPECT_EQ(view->FindItemLabel("Rings", "Gold", folder + "/plain.jpg"), "");

    EXPECT_EQ(view->FindItemKeywords("Rings", "Gold", a), "shiny");
    EXPECT_EQ(view->FindItemDescription("Rings", "Gold", a), "A ring");
    EXPECT_EQ(view->FindItemKeywords("Rings", "Gold", "none"), "");

    view->m_reorderRecords = {"Rings\tGold\tC:\\q\\z.jpg\t\t\tZed\n"};
    // This lookup reads m_reorderRecords and not the catalog's own lines. A part of the path, here
    // the bare file name, is enough to find the line.
    EXPECT_EQ(view->FindReorderedItemLabel("Rings", "Gold", "z.jpg"), "Zed");
    EXPECT_EQ(view->FindReorderedItemLabel("Rings", "Gold", "y.jpg"), "");
}

TEST_F(CatalogTree, RecordFieldAndKeys)
{
    EXPECT_EQ(view->GetRecordField("a\tb\tc", 0), "a");
    EXPECT_EQ(view->GetRecordField("a\tb\tc", 2), "c");
    // The field is left in m_lineBuffer, so whatever a caller kept there is gone after the call.
    EXPECT_EQ(view->m_lineBuffer, "c");
    EXPECT_EQ(view->GetRecordField("abc", 0), "abc");
    EXPECT_EQ(view->GetRecordField("", 0), "");

    wxString a = File("a.jpg");
    wxTreeItemId item = Insert("Rings", "Gold", a, "Ring A");
    EXPECT_EQ(view->GetItemKey(item), "Rings\tGold\t" + a);
    // Only item nodes have a key; a category node gives an empty text.
    EXPECT_EQ(view->GetItemKey(Top("Rings")), "");
    // The three parts of the key are not returned but left in m_nodeCategory, m_nodeSubcategory
    // and m_nodePath, where the next split would replace them.
    EXPECT_EQ(view->SplitItemKey("X\tY\tZ:\\p"), 1);
    EXPECT_EQ(view->m_nodeCategory, "X");
    EXPECT_EQ(view->m_nodeSubcategory, "Y");
    EXPECT_EQ(view->m_nodePath, "Z:\\p");
    EXPECT_EQ(view->GetTreeItemText(item), "Ring A");

    view->m_catalog.m_markedItems = {"Rings\tGold\t" + a};
    // The marked list holds whole keys, while the question is asked with the path alone. Letter
    // case counts, as the upper-case path shows.
    EXPECT_TRUE(view->IsItemMarked(a));
    EXPECT_FALSE(view->IsItemMarked(a.Upper()));

    EXPECT_TRUE(view->IsFolderNode(Top("Rings")));
    EXPECT_TRUE(view->IsFolderNode(Child(Top("Rings"), "Gold")));
    EXPECT_FALSE(view->IsFolderNode(item));
    view->RemoveItemNode(item);
    // A category without sub-categories is a folder, an empty sub-category is not.
    EXPECT_TRUE(view->IsFolderNode(Top("Rings")));
    // The node is appended straight to the tree without a builder, so it has no line and no
    // handle.
    wxTreeItemId emptySub = view->AppendItem(Top("Rings"), "Empty");
    EXPECT_FALSE(view->IsFolderNode(emptySub));
}

TEST_F(CatalogTree, ReplaceItemRecordTakesTheCurrentNodeAsHandle)
{
    wxString a = File("a.jpg");
    Insert("Rings", "Gold", a, "A", "k", "d");
    wxTreeItemId b = Insert("Rings", "Gold", File("b.jpg"), "B");
    // The line to replace is found by its path, but the handle stored for it is whatever
    // m_currentItem holds. Using the node of b.jpg for the line of a.jpg makes this visible: slot
    // 0 ends up with b. A caller has to set the current item to the right node first.
    view->m_currentItem = b;
    view->ReplaceItemRecord("Rings", "Gold", a, "New", "k2", "d2");
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Rings\tGold\t" + a + "\tk2\td2\tNew\n");
    EXPECT_EQ(view->m_itemHandles[0], b);
    // A path that no line holds is not added as a new line, so the count stays at 2.
    view->ReplaceItemRecord("Rings", "Gold", folder + "/none.jpg", "X", "", "");
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
}

TEST_F(CatalogTree, SelectionChangeSetsTheCurrentCategoryAndSubcategory)
{
    wxString a = File("a.jpg");
    wxTreeItemId item = Insert("Rings", "Gold", a, "Ring A");
    Insert("Rings", "Silver", File("b.jpg"));
    Insert("Empty", "Sub", File("c.jpg"));
    wxTreeItemId rings = Top("Rings");
    wxTreeItemId gold = Child(rings, "Gold");
    wxTreeItemId silver = Child(rings, "Silver");

    // Selecting the node sends the selection event, and its handler fills the members checked
    // below.
    view->SelectItem(item);
    EXPECT_EQ(view->m_currentItem, item);
    EXPECT_EQ(view->m_workingText, "Selected item has changed to Ring A");
    EXPECT_EQ(view->m_entryCategory, "Rings");
    EXPECT_EQ(view->m_entrySubcategory, "Gold");
    EXPECT_EQ(view->m_currentCategoryNode, rings);
    EXPECT_EQ(view->m_currentSubcategoryNode, gold);
    // The hint goes into the item page written for the selection, and the
    // page adds the picture to the owner of the item's records.
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("Rings - Gold"));
    EXPECT_EQ(view->m_hintText, "");
    // Category, sub-category and path are joined without any separator.
    EXPECT_EQ(view->m_currentOwnerPrefix, "RingsGold" + a);

    view->SelectItem(silver);
    EXPECT_EQ(view->m_entrySubcategory, "Silver");
    EXPECT_EQ(view->m_currentSubcategoryNode, silver);
    EXPECT_EQ(view->m_currentCategoryNode, rings);

    view->SelectItem(rings);
    EXPECT_EQ(view->m_entryCategory, "Rings");
    // A selected category takes its first sub-category as the current one. It is "Gold" again
    // here, although "Silver" was selected just before.
    EXPECT_EQ(view->m_currentSubcategoryNode, gold);
    EXPECT_EQ(view->m_entrySubcategory, "Gold");

    // A category without sub-categories.
    wxTreeItemId empty = Top("Empty");
    // Slot 2 belongs to c.jpg, the third item inserted and the only one below "Empty".
    view->RemoveItemNode(view->m_itemHandles[2]);
    view->RemoveItemNode(Child(empty, "Sub"));
    view->SelectItem(empty);
    EXPECT_EQ(view->m_entryCategory, "Empty");
    // Both the name and the node have to be cleared, or "Gold" from the selection before would
    // still count as the current sub-category.
    EXPECT_EQ(view->m_entrySubcategory, "");
    EXPECT_FALSE(view->m_currentSubcategoryNode.IsOk());
}

TEST_F(CatalogTree, CopiesAndThePageDesigner)
{
    wxString source = File("src.jpg");
    wxString existing = folder + "/existing.jpg";
    testenv::WriteFile(existing, "old");
    view->CopyFileKeepExisting(existing, source);
    EXPECT_EQ(testenv::ReadFile(existing), "old");
    view->CopyFileKeepExisting(folder + "/new.jpg", source);
    EXPECT_EQ(testenv::ReadFile(folder + "/new.jpg"), "picture");
    // The two copy functions take their paths in opposite order: CopyFileKeepExisting has the
    // target first, CopyFileOverwrite the source first. Swapped arguments compile without
    // complaint.
    view->CopyFileOverwrite(source, existing);
    EXPECT_EQ(testenv::ReadFile(existing), "picture");
    view->CopyFileOverwrite("", existing);
    view->CopyFileOverwrite(source, "");

    view->ClosePageDesigner();
    auto* designer = new wxFrame(nullptr, wxID_ANY, "designer");
    view->m_pPageDesigner = designer;
    // The pointer alone does not close anything; m_bPageDesignerOpen has to be set as well, as the
    // next block shows.
    view->ClosePageDesigner();
    EXPECT_EQ(view->m_pPageDesigner, designer);
    view->m_bPageDesignerOpen = 1;
    view->ClosePageDesigner();
    EXPECT_EQ(view->m_pPageDesigner, nullptr);
    EXPECT_EQ(view->m_bPageDesignerOpen, 0);
    // The window is only queued for deletion, so the pointer can still be compared here, while the
    // view has already dropped its own.
    EXPECT_TRUE(wxPendingDelete.Member(designer));
}

TEST_F(CatalogTree, CategoryWizardBelongsToTheView)
{
    // The pointer refers to a member object of the view, so it must not be deleted and is valid
    // only as long as the view lives.
    EXPECT_EQ(view->m_pCategoryWizard, &view->m_categoryWizard);
    EXPECT_EQ(view->m_categoryWizard.GetPairCount(), 0u);
}

TEST_F(CatalogTree, FirstNodeIsSelectedWhenAskedFor)
{
    view->m_bSelectFirstNode = 1;
    Insert("Rings", "Gold", File("a.jpg"), "ring one");
    wxTreeItemId rings = Top("Rings");
    EXPECT_EQ(view->m_hFirstCategory, rings);
    // The request is used up by the first category that is built. If it stayed set, later
    // categories could take the selection away from the user.
    EXPECT_EQ(view->m_bSelectFirstNode, 0);
    EXPECT_EQ(view->GetSelection(), rings);
    EXPECT_EQ(view->m_currentItem, rings);
    EXPECT_EQ(view->m_entryCategory, "Rings");
    // Later categories leave the first node and the selection alone.
    Insert("Watches", "Steel", File("b.jpg"));
    EXPECT_EQ(view->m_hFirstCategory, rings);
    EXPECT_EQ(view->GetSelection(), rings);
}

TEST_F(CatalogTree, ReselectMovedItemShowsTheCurrentItemAgain)
{
    wxTreeItemId item = Insert("Rings", "Gold", File("a.jpg"), "ring one");
    Insert("Rings", "Gold", File("b.jpg"), "ring two");
    // The member is set without selecting the node, so no selection event has run yet and the
    // state of the shown page has to be filled in by hand.
    view->m_currentItem = item;
    view->m_shownItemPath = folder + "/a.jpg";
    view->m_previousPicture = "before.jpg";
    view->m_previousOwnerPrefix = "RingsGold";
    // This value must not survive: the selection change puts the item's real owner in its place,
    // as the last check shows.
    view->m_currentOwnerPrefix = "x";
    view->m_pageKeywords = "kw";
    view->m_pageDescription = "desc";
    EXPECT_EQ(view->ReselectMovedItem(), 1);
    EXPECT_EQ(view->m_nodePath, folder + "/a.jpg");
    EXPECT_EQ(view->m_currentKeywords, "kw");
    EXPECT_EQ(view->m_currentDescription, "desc");
    EXPECT_EQ(view->GetSelection(), item);
    // The item's page is shown again, with the hint of the move in its band.
    EXPECT_EQ(view->m_shownPicture, folder + "/a.jpg");
    // The shown owner is the previous prefix "RingsGold" with the path of the item added to it.
    EXPECT_EQ(view->m_shownOwnerPrefix, "RingsGold" + folder + "/a.jpg");
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains(
        "Items were moved into new positions because of changes. You may press the [Enter] key to change "
        "the next item in this folder."));
    EXPECT_EQ(view->m_hintText, "");
    // The selection change took the item's category and sub-category.
    EXPECT_EQ(view->m_entryCategory, "Rings");
    EXPECT_EQ(view->m_currentOwnerPrefix, "RingsGold" + folder + "/a.jpg");
}

TEST_F(CatalogTree, FindRecordPrefixReadsTheSettingsRecords)
{
    g_pDocument->m_catalog.m_settingsRecords = {"GENSTYLE\tRE\tStyle\tStyle 1",
                         "RingsGoldC:\\p\\a.jpg\tRE\tItemHeading\tGold ring",
                         "GENREC\tRE\tDefaultBG\tC:\\bg.jpg"};
    // The first field of a settings record is an owner, made of a prefix and a path. The text in
    // front of the path is the result, so "RingsGoldC:\p\a.jpg" gives "RingsGold".
    EXPECT_EQ(view->FindRecordPrefix("C:\\p\\a.jpg"), "RingsGold");
    // The search stops at the first match, record 1, and does not read record 2.
    EXPECT_EQ(view->m_lineBuffer, g_pDocument->m_catalog.m_settingsRecords[1]);
    EXPECT_EQ(view->FindRecordPrefix("C:\\p\\none.jpg"), "");
    // The scratch line holds the last line looked at.
    EXPECT_EQ(view->m_lineBuffer, g_pDocument->m_catalog.m_settingsRecords[2]);
}

TEST_F(CatalogTree, StateTablesHoldNamesFromEntryZeroAndCodesOneFurther)
{
    EXPECT_EQ(view->m_profile.m_stateNames[0], "ALABAMA");
    // Codes are stored one entry further than names: name 0 goes with code 1, and name 64 with
    // code 65. Code that pairs the two tables has to add 1 to the index of the name.
    EXPECT_EQ(view->m_profile.m_stateCodes[0], "");
    EXPECT_EQ(view->m_profile.m_stateCodes[1], "AL");
    EXPECT_EQ(view->m_profile.m_stateNames[64], "Armed Forces Pacific");
    EXPECT_EQ(view->m_profile.m_stateCodes[65], "AP");
    EXPECT_EQ(view->m_profile.m_stateNames[65], "");
    EXPECT_EQ(view->m_profile.m_stateCodes[66], "");
    EXPECT_EQ(view->LookupStateCode("ALABAMA"), "AL");
    // The name comes back in capitals, although the table stores it in mixed case.
    EXPECT_EQ(view->LookupStateName("Armed Forces Pacific"), "ARMED FORCES PACIFIC");
    EXPECT_EQ(view->LookupStateCode("Armed Forces Pacific"), "AP");
    EXPECT_EQ(view->LookupStateCode("NEW YORK"), "NY");
    // Only full names are looked up, so a code that is passed in finds nothing.
    EXPECT_EQ(view->LookupStateCode("NY"), "");
    EXPECT_EQ(view->LookupStateName(""), "");
    EXPECT_EQ(view->LookupStateCode(""), "");
}
