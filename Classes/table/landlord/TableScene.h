#pragma once

#include "DataMgrSrc/HallDataMgr.h"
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

    /// A game message, which puts the table into that phase.
    template <class Record, class Show>
    void deliver(const std::optional<Record>& record, Phase phase, Show show)
    {
        if (!accepts(record))
            return;
        m_layer.setGameStatus(phase);
        std::invoke(show, m_layer, *record);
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

private:
    void onGetUserStatus(const UserData& user) override { m_layer.updateUserStatus(user); }
    void OnUserScore(const UserPtr&) override { m_layer.refreshUserScore(); }
    void showChat(Chair chair, const tagChatRecord& line) override { m_layer.showChat(chair, line); }
    void onBackKey() override { m_layer.leave(); }

    Table& m_layer;
};

} // namespace landlord
