#include <gtest/gtest.h>

#include <vector>

#include "support/WordStacks.h"

namespace qm {
namespace {

TEST(TWordStack, AjusteSnapsOntoTheFirstValueWithinTolerance) {
    TWordStack s;
    std::uint16_t v = 100;
    EXPECT_FALSE(s.Ajuste(v, 255));        // empty list
    EXPECT_EQ(v, 100);

    for (std::uint16_t e : {50, 104, 98, 65535}) s.Add(e);
    struct Case { std::uint16_t in; std::uint8_t tolerance; bool snapped; std::uint16_t out; };
    const Case cases[] = {
        {100, 4, true, 104},      // first in list order, not the nearest (98)
        {100, 2, true, 98},
        {100, 1, false, 100},
        {54, 4, true, 50},        // exactly at the tolerance
        {55, 4, false, 55},
        {0, 50, true, 50},
        {65530, 5, true, 65535},  // no wrap-around at the top
        {4, 255, true, 50},
        {3, 0, false, 3},
    };
    for (const auto& c : cases) {
        std::uint16_t w = c.in;
        EXPECT_EQ(s.Ajuste(w, c.tolerance), c.snapped) << c.in << " +- " << int(c.tolerance);
        EXPECT_EQ(w, c.out);
    }
    std::uint16_t big = 65535;
    TWordStack low;
    low.Add(0);
    EXPECT_FALSE(low.Ajuste(big, 255));    // 0 and 65535 are far apart
    low.Clear();
    EXPECT_EQ(low.Count(), 0);
}

struct Module { int id; };

TEST(TDWordStack, AddUniqueExisteAndRemoval) {
    Module a{1}, b{2}, c{3}, d{4};
    TDWordStack<Module*> s;
    EXPECT_TRUE(s.Vide());
    EXPECT_EQ(s.Existe(&a), 0xFFFF);

    EXPECT_EQ(s.Add(&a, true), 0);
    EXPECT_EQ(s.Add(&a, true), 0);         // same reference twice: one entry, same index
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Add(&b, true), 1);
    EXPECT_EQ(s.Add(&a, false), 2);        // not unique: appended again
    EXPECT_EQ(s.Count(), 3);
    EXPECT_FALSE(s.Vide());
    EXPECT_EQ(s.Existe(&a), 0);
    EXPECT_EQ(s.Existe(&b), 1);

    s.Replace(&a, &c);                     // first entry only
    EXPECT_EQ((std::vector<Module*>(s.begin(), s.end())), (std::vector<Module*>{&c, &b, &a}));
    s.Replace(&d, &b);                     // absent: nothing
    EXPECT_EQ(s.Count(), 3);

    s.Enleve(&b);
    EXPECT_EQ((std::vector<Module*>(s.begin(), s.end())), (std::vector<Module*>{&c, &a}));
    s.Enleve(&d);                          // absent: nothing
    EXPECT_EQ(s.Count(), 2);

    s.Delete(2);                           // past the end
    s.Delete(-1);
    s.Delete(0xFFFF);
    EXPECT_EQ(s.Count(), 2);
    s.Delete(0);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s[0], &a);

    s.Clear();
    EXPECT_TRUE(s.Vide());
    s.Delete(0);                           // empty list
    s.Enleve(&a);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Add(&d, true), 0);
}

}  // namespace
}  // namespace qm
