/*
 * Checks the order of items after a deletion, lookup by value, growth of the capacity and the
 * reuse of records in two list templates. Each test fills a list of its own, so no state passes
 * between them. The last test counts heap allocations and compares addresses to see that deleted
 * records are recycled.
 */
#include "controls/QuickLists.h"

#include "harness/Allocations.h"

#include <gtest/gtest.h>

TEST(QuickList, DeletingKeepsTheOrderOrMovesTheLastItemIntoTheHole) {
    const struct {
        bool KeepOrder;
        int Index;
        std::string Left;
    } cases[] = {{true, 0, "bcd"}, {true, 1, "acd"}, {true, 3, "abc"}, {false, 0, "dbc"}, {false, 3, "abc"}};
    for (const auto& test : cases) {
        TQuickList<char> list(test.KeepOrder);
        for (char item : {'a', 'b', 'c', 'd'})
            list.Add(item);
        list.Delete(test.Index);
        EXPECT_EQ(std::string(list.begin(), list.end()), test.Left);
    }
}

TEST(QuickList, FindsTheLowestIndexAmongLiveItems) {
    TQuickList<int> list(true);
    EXPECT_EQ(list.IndexOf(0), -1);
    for (int item : {5, 7, 7, 9})
        list.Add(item);
    EXPECT_EQ(list.IndexOf(7), 1);
    EXPECT_EQ(list.Pop(), 9);
    EXPECT_EQ(list.IndexOf(9), -1);
}

TEST(QuickList, GrowsBySixteenThenByAQuarterAndKeepsItsItems) {
    TQuickList<int> list(false);
    std::vector<int> capacities;
    for (int item = 0; item < 160; ++item) {
        list.Add(item);
        if (capacities.empty() || capacities.back() != list.Capacity())
            capacities.push_back(list.Capacity());
    }
    // Sixteen is added up to 80, then a quarter rounded down: 80 + 20 = 100, 100 + 25 = 125, 125 +
    // 31 = 156, 156 + 39 = 195.
    EXPECT_EQ(capacities, (std::vector{16, 32, 48, 64, 80, 100, 125, 156, 195}));

    list.SetCount(300);
    EXPECT_EQ(list.Capacity(), 300);
    for (int item = 0; item < 160; ++item)
        ASSERT_EQ(list.Get(item), item);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(BufList, UsesDeletedRecordsAgainWithoutAllocating) {
    for (const bool keepOrder : {false, true}) {
        TBufList<int> list(keepOrder);
        for (int content : {10, 11, 12})
            list.NewRecord() = content;
        const int& first = list.Get(0);

        const std::size_t allocations = CountAllocations([&] {
            list.Delete(0);
            EXPECT_EQ(list.Get(0), keepOrder ? 11 : 12);
            EXPECT_EQ(list.IndexOf(first), -1);
            EXPECT_EQ(&list.NewRecord(), &first);
            list.SetCount(0);
            list.SetCount(3);
        });
        EXPECT_EQ(allocations, 0u);
        // Delete(0) parks the record behind the live ones and NewRecord takes it back at index 2,
        // so both modes end with it last and its 10 still inside.
        EXPECT_EQ(list.IndexOf(first), 2);
        EXPECT_EQ(list.Pop(), 10);

        list.SetCount(20);
        list.Get(19) = 1;
        EXPECT_EQ(&list.Get(2), &first);
    }
}
