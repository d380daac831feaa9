#pragma once

#include "hall/Screens.h"

namespace engine {
struct HttpResponse;
}

namespace hall {

/// The ranking as a list of the hall's own, for configurations that prefer it to the ranking web page.
class Rank : public SlidePage {
public:
    static constexpr int kTag = 4000;

    Rank();
    void popRank();

protected:
    void init() override;

private:
    struct RankData {
        std::string nickName;
        int64_t userScore = 0;
        int rankIndex = 0;
    };

    void requestRankData();
    void rankRequestCallBack(const engine::HttpResponse& reply);
    /// The first entry is the player's own.
    void initRankShow(const std::vector<RankData>& ranking);
    static void fillRow(engine::Node& row, const RankData& entry);

    engine::Token m_request;
};

} // namespace hall
