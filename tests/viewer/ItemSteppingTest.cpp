#include "viewer/ItemStepping.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace viewer;

namespace {

// A tree written as an indented outline: "Rings" a category, " Gold" a
// sub-category, "  a" an item. Nodes are named by their text.
class Outline
{
public:
    explicit Outline(const std::vector<std::string>& lines)
    {
        std::vector<int> last(3, -1);
        for (const std::string& line : lines) {
            const size_t level = line.find_first_not_of(' ');
            Node node{line.substr(level), level ? last[level - 1] : -1, {}};
            const int index = int(m_nodes.size());
            if (node.parent >= 0)
                m_nodes[size_t(node.parent)].children.push_back(index);
            else
                m_top.push_back(index);
            m_nodes.push_back(node);
            last[level] = index;
        }
    }

    StepTree Tree()
    {
        StepTree tree;
        tree.parent = [this](void* n) { return Handle(m_nodes[At(n)].parent); };
        tree.firstChild = [this](void* n) {
            const auto& children = m_nodes[At(n)].children;
            return Handle(children.empty() ? -1 : children.front());
        };
        tree.nextSibling = [this](void* n) { return Sibling(n, +1); };
        tree.previousSibling = [this](void* n) { return Sibling(n, -1); };
        return tree;
    }

    void* Named(const std::string& text)
    {
        for (size_t i = 0; i < m_nodes.size(); ++i)
            if (m_nodes[i].text == text)
                return Handle(int(i));
        ADD_FAILURE() << text;
        return nullptr;
    }
    std::string Text(void* n) { return n ? m_nodes[At(n)].text : "(none)"; }

private:
    struct Node
    {
        std::string text;
        int parent;
        std::vector<int> children;
    };
    // Handles are the index plus one, so that no node is null.
    static void* Handle(int index) { return index < 0 ? nullptr : reinterpret_cast<void*>(intptr_t(index) + 1); }
    static size_t At(void* n) { return size_t(reinterpret_cast<intptr_t>(n) - 1); }
    void* Sibling(void* n, int step)
    {
        const int parent = m_nodes[At(n)].parent;
        const std::vector<int>& row = parent < 0 ? m_top : m_nodes[size_t(parent)].children;
        for (size_t i = 0; i < row.size(); ++i)
            if (size_t(row[i]) == At(n)) {
                const long next = long(i) + step;
                return next < 0 || next >= long(row.size()) ? nullptr : Handle(row[size_t(next)]);
            }
        return nullptr;
    }
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
};

Outline Shop()
{
    return Outline({"Rings", " Gold", "  g1", "  g2", " Empty", " Silver", "  s1", "Pins", " Brass", "  b1",
                    "Bare", "Last", " Void", " Tail", "  t1", "Hollow", " Nothing"});
}

}  // namespace

TEST(ViewerItemStepping, NextImageOverTreePositions)
{
    Outline shop = Shop();
    const StepTree tree = shop.Tree();
    struct Case
    {
        const char* from;
        const char* target;
        const char* subcategory;  // the sub-category the step moved into
    };
    for (const Case& c : {
             Case{"Rings", "g1", "(none)"},
             Case{"Gold", "g1", "(none)"},
             Case{"g1", "g2", "(none)"},
             // The next sub-category is empty: the one after it.
             Case{"g2", "Silver", "Empty"},
             // The last item of a category has no next.
             Case{"s1", "(none)", "(none)"},
             Case{"b1", "(none)", "(none)"},
             // A category without children: the next category.
             Case{"Bare", "Last", "(none)"},
             // A category whose first sub-category is empty: nothing.
             Case{"Last", "(none)", "(none)"},
             Case{"Void", "Tail", "(none)"},
             Case{"Hollow", "(none)", "(none)"},
             // An empty sub-category steps like an item.
             Case{"Empty", "Silver", "(none)"},
         }) {
        const NextStep step = NextImageTarget(tree, shop.Named(c.from));
        EXPECT_EQ(shop.Text(step.target), c.target) << c.from;
        EXPECT_EQ(shop.Text(step.subcategory), c.subcategory) << c.from;
    }
    EXPECT_EQ(NextImageTarget(tree, nullptr).target, nullptr);
}

TEST(ViewerItemStepping, PreviousImageOverTreePositions)
{
    Outline shop = Shop();
    const StepTree tree = shop.Tree();
    struct Case
    {
        const char* from;
        const char* node;
        bool previousSibling;
    };
    for (const Case& c : {
             Case{"g2", "g1", true},
             // The first item goes up to its sub-category, opened by nothing.
             Case{"g1", "Gold", false},
             Case{"s1", "Silver", false},
             Case{"Silver", "Empty", true},
             Case{"Gold", "Rings", false},
             // A category: its previous sibling, the first one itself.
             Case{"Pins", "Rings", true},
             Case{"Rings", "Rings", false},
         }) {
        const PreviousStep step = PreviousImageTarget(tree, shop.Named(c.from));
        EXPECT_EQ(shop.Text(step.node), c.node) << c.from;
        EXPECT_EQ(step.previousSibling, c.previousSibling) << c.from;
    }
    EXPECT_EQ(PreviousImageTarget(tree, nullptr).node, nullptr);
}

TEST(ViewerItemStepping, ItemDataPath)
{
    EXPECT_EQ(GetItemDataPath("ring.jpg"), "Data\\ring.jpg");
    EXPECT_EQ(GetItemDataPath("sub\\ring.jpg"), "Data\\sub\\ring.jpg");
    EXPECT_EQ(GetItemDataPath("C:\\cat\\ring.jpg"), "C:\\cat\\ring.jpg");
    // ":\" must stand after the first character.
    EXPECT_EQ(GetItemDataPath(":\\ring.jpg"), "Data\\:\\ring.jpg");
}
