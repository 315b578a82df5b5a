// The subscription pass: what is on sale, and, once bought, what the user holds.
// It appears in the store configuration and in the save document.
#pragma once

#include <string>

#include "base/record.h"

namespace game {

struct Subscription {
    int coinCount = 0;
    int cashCount = 0;
    int silverTicketCount = 0;
    int goldenTicketCount = 0;
    std::string startTime;  ///< Date-time text.
    std::string endTime;    ///< Date-time text.
    bool isActive = false;
    bool isIplFree = false;
    bool isRewardFree = false;
    bool isFirstTimePurchase = false;
    std::string mySubscriptionID;
    int numberOfDays = 0;
    RECORD(Subscription, coinCount, cashCount, silverTicketCount, goldenTicketCount, startTime, endTime,
           isActive, isIplFree, isRewardFree, isFirstTimePurchase, mySubscriptionID, numberOfDays)
};

}  // namespace game
