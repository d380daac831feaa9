#pragma once

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Log.h"
#include "table/CardTableScene.h"
#include "table/landlord/TableLayer.h"

namespace landlord {

/// The scene of a landlord game, whose screen is a `Table`. It passes users and chat on, and the records that the
/// game's `GameScene` has decoded; one that did not decode changes nothing.
template <class Table>
class TableScene : public table::CardTableScene {
public:
    TableScene(const table::TableTraits& traits, UIResourceList resources)
        : CardTableScene(traits, std::move(resources)), m_layer(add<Table>(*this))
    {
    }

protected:
    Table& layer() const { return m_layer; }
    static Chair ownChair() { return HallDataMgr::getInstance().chair; }

    /// Decodes a game message and delivers it.
    virtual void onHandleGameMsg(uint16_t sub, wire::Reader in) = 0;

    /// A game message, which puts the table into that phase before its handler runs.
    template <class Record, class Scene>
    void deliver(const std::optional<Record>& record, Phase phase, void (Scene::*handler)(const Record&))
    {
        if (!accepts(record))
            return;
        m_layer.setGameStatus(phase);
        std::invoke(handler, static_cast<Scene&>(*this), *record);
    }

    /// A scene record.
    template <class Record, class Show>
    void restore(const std::optional<Record>& record, Phase phase, Show show)
    {
        if (!accepts(record))
            return;
        m_layer.beginRestore(phase);
        std::invoke(show, m_layer, *record);
    }

    /// Chairs have no place on the screen unless the player has one.
    template <class Record>
    static bool accepts(const std::optional<Record>& record)
    {
        return record && ownChair() < kSeats;
    }

    void onGetUserOutCards(const CMD_S_OutCard& play)
    {
        engine::logInfo(engine::format("出牌:出牌方--%d,实际椅子--%d;数目--%zu,当前玩家--%d,实际椅子--%d;",
                                       seatNumber(play.player), play.player, play.cards.size(),
                                       seatNumber(play.current), play.current));
        m_layer.updateUserOutCards(play);
    }

    void onGetUserPass(const CMD_S_PassCard& pass)
    {
        engine::logInfo(engine::format("玩家不出:放弃方--%d,实际椅子--%d;当前玩家--%d,实际椅子--%d",
                                       seatNumber(pass.player), pass.player, seatNumber(pass.current), pass.current));
        m_layer.updateUserPass(pass);
    }

    void onGetGameOver(const CMD_S_GameConclude& conclusion)
    {
        m_layer.updateGameOver(conclusion);
        GameDataMgr::getInstance().setIsRoundOver(true);
    }

private:
    void onGameMessage(uint16_t sub, wire::Reader in) final
    {
        engine::logInfo(engine::format("game msg -%d", sub));
        onHandleGameMsg(sub, in);
    }

    void onGetUserStatus(const UserData& user) override { m_layer.updateUserStatus(user); }
    void OnUserScore(const UserPtr&) override { m_layer.refreshUserScore(); }
    void showChat(Chair chair, const tagChatRecord& line) override { m_layer.showChat(chair, line); }
    void onBackKey() override { m_layer.leave(); }

    Table& m_layer;
};

} // namespace landlord
