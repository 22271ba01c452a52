/*
 * Pins the results of the container helpers in Tamsel::C and of the searches in
 * Tamsel::BinarySearch, including their answers for empty, null and out-of-range input. Failure is
 * reported in several ways: a default value, an index of -1, no change at all, or an exception
 * whose type depends on the function. Callers rely on these differences, so a change to one helper
 * should not be copied to its neighbours unchecked. The random tests seed the engine's main
 * generator first to stay repeatable.
 */
#include "engine/core/random.h"
#include "tamsel/util/binary_search.h"
#include "tamsel/util/c_collections.h"
#include "tamsel/util/c_random.h"

#include <forward_list>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace C = Tamsel::C;

TEST(CCollections, RandomPicksAndPopsOfEmptyAndFullLists) {
    engine::Random::Main().Seed(11);
    // With nothing to pick from, the result is a default-constructed element, here an empty
    // string.
    EXPECT_EQ(C::PickRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(C::PickRandom(std::vector<int>{7}), 7);
    EXPECT_EQ(C::PickRandomWithIndex(std::array<int, 0>{}).second, -1);
    std::vector<int> empty;
    // Popping from an empty list reports index 0, whereas the pick above reports -1, so the index
    // alone cannot tell a caller that nothing was popped.
    EXPECT_EQ(C::PopRandomWithIndex(empty), (std::pair<int, std::int32_t>{0, 0}));
    std::vector<int> list{10, 11, 12, 13};
    const auto [value, index] = C::PopRandomWithIndex(list);
    // The list holds 10 + i at index i, which ties the value to the index it was taken from.
    EXPECT_EQ(value, 10 + index);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(C::IndexOf(list, value), -1);
    const int popped = C::PopRandom(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(C::IndexOf(list, popped), -1);
}

TEST(CCollections, TheShuffleIsOneCycle) {
    engine::Random::Main().Seed(2);
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) {
        std::vector<char> two{'a', 'b'};
        C::Shuffle(two);
        // In a single cycle no element keeps its place, so two elements are swapped on every run.
        EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));
        std::string three = "abc";
        C::Shuffle(three);
        ++seen[three];
    }
    // Three elements have six orders but only two of them are full cycles, bca and cab. This is
    // asserted before the lookups below, since operator[] would insert a missing key.
    ASSERT_EQ(seen.size(), 2u);
    // Over 400 fair runs the standard deviation is 10, so the tolerance of 40 is four deviations
    // wide.
    EXPECT_NEAR(seen["bca"], 200, 40);
    EXPECT_NEAR(seen["cab"], 200, 40);

    const std::map<int, char> source{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    const auto shuffled = C::Shuffle(source);
    EXPECT_EQ(shuffled, source); // the same pairs; a sorted map shows no order
}

TEST(CCollections, SortIsStableOverARange) {
    struct Card {
        int rank;
        char tag;
        bool operator==(const Card&) const = default;
    };
    std::vector<Card> cards{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {0, 'e'}};
    auto byRank = [](const Card& a, const Card& b) { return a.rank - b.rank; };
    C::Sort(cards, byRank, 1); // from index 1 to the end
    // The leading 3a lies outside the range and stays put although it has the highest rank.
    EXPECT_EQ(cards, (std::vector<Card>{{3, 'a'}, {0, 'e'}, {1, 'b'}, {2, 'd'}, {3, 'c'}}));
    C::Sort(cards, byRank);
    // 3a stays ahead of 3c because equal ranks keep their earlier order.
    EXPECT_EQ(cards, (std::vector<Card>{{0, 'e'}, {1, 'b'}, {2, 'd'}, {3, 'a'}, {3, 'c'}}));
    EXPECT_THROW(C::Sort(cards, byRank, 2, 9), std::out_of_range);
}

TEST(CCollections, SwapsFillsResizesAndSlices) {
    std::vector<int> v{1, 2, 3};
    // An index equal to the size or below zero makes the swap do nothing instead of throwing.
    C::Swap(v, 0, 3);
    C::Swap(v, -1, 0);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    C::Swap(v, 0, 2);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    C::Resize(v, 1);
    EXPECT_EQ(v, (std::vector<int>{3}));
    C::Resize(v, 3, 9);
    EXPECT_EQ(v, (std::vector<int>{3, 9, 9}));
    EXPECT_THROW(C::Resize(v, -1), std::out_of_range);
    // The refused resize left the contents alone.
    EXPECT_EQ(v.size(), 3u);

    std::vector<int> a(5, 0);
    // The arguments are value, then start: 4 is written from index 2 to the end.
    C::SetValues(a, 4, 2);
    EXPECT_EQ(a, (std::vector<int>{0, 0, 4, 4, 4}));
    EXPECT_THROW(C::SetValues(a, 1, 3, 5), std::out_of_range);
    // Start 1 and count 2 give the elements at 1 and 2. A negative count and a range past the end
    // throw different exception types.
    EXPECT_EQ(C::Sub(a, 1, 2), (std::vector<int>{0, 4}));
    EXPECT_THROW((void)C::Sub(a, 0, -1), std::invalid_argument);
    EXPECT_THROW((void)C::Sub(a, 4, 2), std::out_of_range);
}

TEST(CCollections, TwoDimensionalFillsIncludeTheirEnds) {
    using Grid = std::vector<std::vector<int>>;
    // An end of 0 stands for the last row or column, and other ends are inclusive. On the 3 by 4
    // grid, begin (1, 0) with end (0, 0) fills rows 1 to 2 across columns 0 to 3, while end (1, 1)
    // from the origin fills a 2 by 2 block.
    struct Case {
        int beginRow, beginCol, endRow, endCol;
        Grid want;
    };
    const Case cases[] = {
        {1, 0, 0, 0, {{0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}}},
        {0, 0, 1, 1, {{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}}},
        {0, 3, 0, 0, {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        Grid g(3, std::vector<int>(4, 0));
        C::SetValues2D(g, 1, c.beginRow, c.beginCol, c.endRow, c.endCol);
        EXPECT_EQ(g, c.want) << c.beginRow << c.beginCol << c.endRow << c.endCol;
    }
}

TEST(CCollections, Dictionaries) {
    std::map<std::string, int> d;
    EXPECT_TRUE(C::Add(d, "a", 1));
    // A duplicate key is refused and the first value stays.
    EXPECT_FALSE(C::Add(d, "a", 2));
    EXPECT_EQ(d["a"], 1);
    EXPECT_EQ(C::Get(d, "b"), 0);
    EXPECT_EQ(C::Get(d, "b", 5), 5);
    const std::map<std::string, int>* noDictionary = nullptr;
    EXPECT_EQ(C::GetNullable(noDictionary, "a"), 0);
    d["c"] = 1;
    // Both "a" and "c" hold 1; the first in map order wins. A value that is not found gives a
    // default key.
    EXPECT_EQ(C::GetKeyForValue(d, 1), "a");
    EXPECT_EQ(C::GetKeyForValue(d, 7), "");

    std::map<int, std::shared_ptr<int>> lazy{{1, nullptr}};
    int made = 0;
    auto make = [&] { return std::make_shared<int>(++made); };
    // A key holding a null pointer counts as missing, so the factory runs once and its result is
    // stored for the second call.
    EXPECT_EQ(*C::Ensure(lazy, 1, make), 1);
    EXPECT_EQ(*C::Ensure(lazy, 1, make), 1);
    EXPECT_EQ(made, 1);
    std::map<int, std::vector<int>> lists;
    // The returned reference is to the list inside the map, so the push is visible there
    // afterwards.
    C::EnsureList(lists, 4).push_back(2);
    EXPECT_EQ(lists[4], std::vector<int>{2});

    const auto paired = C::MakeDictionary<std::map<char, int>>(std::vector<char>{'x', 'y'}, std::vector<int>{1, 2});
    EXPECT_EQ(paired.at('y'), 2);
    // EXPECT_THROW checks just the type; catching by hand lets the message be compared too, letter
    // for letter.
    try {
        (void)C::MakeDictionary<std::map<char, int>>(std::vector<char>{'x', 'y'}, std::vector<int>{1});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Size keys and size values diffirent!");
    }
    using CharMap = std::map<char, int>;
    // The alias is needed because the comma in std::map<char, int> would split the macro's
    // arguments.
    EXPECT_THROW((void)C::MakeDictionary<CharMap>(std::vector<char>{'x', 'x'}, std::vector<int>{1, 2}),
                 std::invalid_argument);
}

TEST(CCollections, EmptinessEqualityAndWalks) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty, other;
    EXPECT_TRUE(C::IsNullOrEmpty(none));
    EXPECT_TRUE(C::IsNullOrEmpty(std::map<int, int>{}));
    // A null container counts as empty but is not equal to an empty one.
    EXPECT_FALSE(C::Equal(none, &empty));
    EXPECT_TRUE(C::Equal(empty, other));
    EXPECT_FALSE(C::Equal(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
    std::vector<int> nothing;
    EXPECT_THROW((void)C::Last(nothing), std::out_of_range);

    std::vector<int> growing{1, 2};
    std::vector<int> visited;
    // Elements appended during the walk are visited as well: the 3 added while handling 1 comes
    // last.
    C::ForEach(growing, [&](int v) {
        visited.push_back(v);
        if (v == 1) growing.push_back(3);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));

    std::set<int> set{4};
    EXPECT_EQ(C::Pop(set), 4);
    EXPECT_TRUE(set.empty());
    EXPECT_THROW((void)C::Pop(set), std::invalid_argument);

    std::forward_list<int> once{1, 2, 3};
    // A forward_list does not know its size, so no count is given; an empty vector does, and gives
    // 0 rather than no value.
    EXPECT_FALSE(C::CountIfMaterialized(once).has_value());
    EXPECT_EQ(C::Materialize(once).size(), 3u);
    EXPECT_EQ(C::CountIfMaterialized(empty), 0u);
}

TEST(BinarySearchTest, BoundsAndNeighboursOverRepeatedKeys) {
    struct Row {
        int key;
    };
    const std::vector<Row> rows{{1}, {3}, {3}, {5}};
    auto key = [](const Row& r) { return r.key; };
    auto cmp = [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; };
    namespace B = Tamsel::BinarySearch;
    struct Case {
        const char* what;
        int got, want;
    };
    // LowerBound and UpperBound return the first and last index of an equal key and -1 when there
    // is none, unlike their std namesakes. The closest variants accept a missing key: for 4 the
    // lower one gives index 3 (key 5) and the upper one index 2 (key 3). Off the ends they give 4,
    // one past the last row, or -1. FindClosest picks the side by its last flag, and an exact
    // match gives the first of the repeats.
    const Case cases[] = {
        {"find 3", B::FindFirst(rows, 3, key, cmp), 1},
        {"find 4", B::FindFirstIntKey(rows, 4, key), -1},
        {"find in nothing", B::FindFirst(std::vector<Row>{}, 3, key, cmp), -1},
        {"lower 3", B::LowerBound(rows, 0, 4, 3, key, cmp), 1},
        {"lower 4", B::LowerBound(rows, 0, 4, 4, key, cmp), -1},
        {"upper 3", B::UpperBound(rows, 0, 4, 3, key, cmp), 2},
        {"upper 4", B::UpperBound(rows, 0, 4, 4, key, cmp), -1},
        {"lower closest 4", B::LowerBoundClosest(rows, 0, 4, 4, key, cmp), 3},
        {"lower closest 6", B::LowerBoundClosest(rows, 0, 4, 6, key, cmp), 4},
        {"lower closest 0", B::LowerBoundClosest(rows, 0, 4, 0, key, cmp), 0},
        {"upper closest 4", B::UpperBoundClosest(rows, 0, 4, 4, key, cmp), 2},
        {"upper closest 9", B::UpperBoundClosest(rows, 0, 4, 9, key, cmp), 3},
        {"upper closest 0", B::UpperBoundClosest(rows, 0, 4, 0, key, cmp), -1},
        {"closest 4 below", B::FindClosest(rows, 0, 4, 4, key, cmp, true), 2},
        {"closest 4 above", B::FindClosest(rows, 0, 4, 4, key, cmp, false), 3},
        {"closest 0 below", B::FindClosest(rows, 0, 4, 0, key, cmp, true), -1},
        {"closest 0 above", B::FindClosest(rows, 0, 4, 0, key, cmp, false), 0},
        {"closest 9 below", B::FindClosest(rows, 0, 4, 9, key, cmp, true), 3},
        {"closest 9 above", B::FindClosest(rows, 0, 4, 9, key, cmp, false), 4},
        {"closest 3", B::FindClosest(rows, 0, 4, 3, key, cmp, true), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    // The end of 9 exceeds the four rows, which throws instead of being clamped.
    EXPECT_THROW((void)B::LowerBound(rows, 0, 9, 9, key, cmp), std::out_of_range);
}

} // namespace
