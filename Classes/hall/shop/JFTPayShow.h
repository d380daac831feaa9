#pragma once

#include "hall/Screens.h"

#include <set>

namespace hall {

/// Lets the player choose the app through which the JFT channel takes an order's money.
class JFTPayShow : public SlidePage {
public:
    static constexpr int kTag = 9046;

    JFTPayShow();
    void popPayShow();
    void setPayType(const std::set<int>& apps, const std::string& productName, const std::string& priceText);
};

} // namespace hall
