#pragma once

#include "engine/ui/Button.h"

namespace hall {

/// An award: real goods that ingots can buy.
struct ListData {
    int awardId = 0;
    std::string awardName;
    std::string smallImage;
    float price = 0;
};

/// One award's tile. Its picture is downloaded once and kept as a file.
class ShopList : public engine::ui::Button {
public:
    ShopList();

    void setData(const ListData& award);

private:
    static std::string cacheFile(int awardId);
    /// False when the bytes are no picture.
    bool showPicture(std::string_view bytes);

    engine::Token m_download;
};

} // namespace hall
