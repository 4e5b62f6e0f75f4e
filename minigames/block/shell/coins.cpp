/*
 * Keeps the coin balance in the device's settings and counts a label towards it at each change.
 */
#include "minigames/block/shell/coins.h"

#include "engine/device/settings.h"
#include "minigames/block/rules/text_formats.h"
#include "sdk/data/text.h"

namespace BlockBuilder {

namespace {

constexpr const char* kBalanceKey = "coinBalance";
constexpr int kCountSteps = 50;

}  // namespace

void CurrencyManager::OnRegistered() {
    coinBalance = engine::Settings::GetInt(kBalanceKey, InitialCoinBalance);
}

// Takes negative amounts too, which is how deductBalance gets its change saved and announced.
void CurrencyManager::AddCoinBalance(int coins) {
    coinBalance += coins;
    engine::Settings::SetInt(kBalanceKey, coinBalance);
    OnCoinBalanceUpdated.Raise(coinBalance);
}

bool CurrencyManager::deductBalance(int coins) {
    if (coinBalance < coins) return false;
    AddCoinBalance(-coins);
    return true;
}

void CoinBalance::OnEnable() {
    CurrencyManager::OnCoinBalanceUpdated.Listen(*this, &CoinBalance::Show);
    Show(CurrencyManager::Instance()->GetCoinBalance());
}

void CoinBalance::Show(int balance) {
    // Ends a count still under way, so that two never write to the label; the new one starts from
    // the number shown.
    StopRoutines();
    Run(CountTo(balance));
}

engine::Routine CoinBalance::CountTo(int target) {
    std::string digits = txtCoinBalance->Text();
    std::erase(digits, ',');
    int shown = KUVSDK::ParseInt(digits);
    // Whole division: from 100 to 230 the step is 2, so 49 steps reach 198 and the last line sets
    // 230.
    const int step = (target - shown) / kCountSteps;
    for (int done = 1; done < kCountSteps; ++done) {
        shown += step;
        txtCoinBalance->SetText(FormatCoins(shown));
        co_await engine::EndOfFrame();
    }
    txtCoinBalance->SetText(FormatCoins(target));
}

}  // namespace BlockBuilder
