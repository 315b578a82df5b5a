#include "wire/connection_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wire {
namespace {

constexpr ConnectionId Id(uint64_t opened, size_t slot) {
    return opened << CONNECTION_SLOT_BITS | slot;
}

// A place given again holds the new connection's value only: what is asked for by the old id is gone.
// What others point at stays where it is as the table grows.
TEST(ConnectionTable, AnOldIdFindsNothingInItsPlaceAndValuesStayPut) {
    ConnectionTable<std::string> table;
    const std::string& first = table.Emplace(Id(1, 0), "first");
    for (size_t slot = 1; slot < 5000; ++slot) table.Emplace(Id(slot + 1, slot), "more");
    EXPECT_EQ(&first, table.Find(Id(1, 0)));
    EXPECT_EQ(table.Size(), 5000);

    table.Erase(Id(1, 0));
    EXPECT_EQ(table.Find(Id(1, 0)), nullptr);
    table.Emplace(Id(5001, 0), "again");
    EXPECT_EQ(table.Find(Id(1, 0)), nullptr);
    EXPECT_EQ(table.At(Id(5001, 0)), "again");
    EXPECT_THROW(table.At(Id(1, 0)), std::out_of_range);
    // Erasing by the old id leaves the new one be.
    table.Erase(Id(1, 0));
    EXPECT_EQ(table.At(Id(5001, 0)), "again");
    EXPECT_EQ(table.Find(Id(1, 9999)), nullptr);

    std::vector<ConnectionId> seen;
    table.ForEach([&](ConnectionId id, const std::string&) { seen.push_back(id); });
    EXPECT_EQ(seen.size(), 5000);
    EXPECT_EQ(seen.front(), Id(5001, 0));
}

}  // namespace
}  // namespace wire
