// Coins through the menu: a credit to a balance near the largest int stays at the top
// instead of wrapping round into a debt.
#include <limits>

#include "menu_fixture.h"

namespace sw::test {
namespace {

TEST_F(MenuTest, AddCoinsSaturatesAtTheLargestBalance) {
    constexpr int kTop = std::numeric_limits<int>::max();
    Open([](General_Manager& g) {
        g.SaveData.totalCoins = kTop - 10;
        g.SaveData.TotalEarningInGame = kTop - 10;
    });
    ASSERT_TRUE(menu_->AddCoins(100, "test"));
    EXPECT_EQ(g_->SaveData.totalCoins, kTop);
    EXPECT_EQ(g_->SaveData.TotalEarningInGame, kTop);
    ASSERT_TRUE(menu_->DeductCoins(5, "test"));
    EXPECT_EQ(g_->SaveData.totalCoins, kTop - 5);
}

}  // namespace
}  // namespace sw::test
