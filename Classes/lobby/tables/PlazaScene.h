#pragma once

#include "core/GameTable.h"
#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

struct TableChange;

namespace lobby {

class PlazaLayer;

/// A table game's lobby. It takes the servers' answers and the table manager's reports, and leaves the screen itself
/// to its PlazaLayer.
class PlazaScene : public UIScene {
public:
    static UIResourceList uiAsynLoadResource();
    /// The lobby's part of a game's row. The traits must outlive it.
    static GameRow rowFor(const PlazaTraits& traits);

    explicit PlazaScene(const PlazaTraits& traits) : m_traits(traits) {}

    bool uiMsg(UIMsgClass msgClass, int code, const std::any& data = {}) override;

    /// While set, the table manager's reports are ignored.
    bool getReEnter() const { return m_reEnter; }
    void setReEnter(bool reEnter) { m_reEnter = reEnter; }

    /// Closes both connections, frees the game's pictures and folders, and fades to the plaza.
    void backToPlazz();

protected:
    void init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void onLogonFinished();
    void onTableMsgCallBack(const TableChange& change);
    void releaseResources();

    const PlazaTraits& m_traits;
    PlazaLayer* m_layer = nullptr;
    bool m_reEnter = false;
    bool m_backToPlazz = false;
};

} // namespace lobby
