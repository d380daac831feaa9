// The one place that names every game. A game is one folder, and one row here.

#include "core/GameTable.h"

#include "HLRivOrIdi/PlazaSceneUI/Lobby.h"
#include "NiuNiu/PlazaSceneUI/Lobby.h"
#include "RivOrIdi/PlazaSceneUI/Lobby.h"
#include "ShuiHuZhuan/GameSrc/Lobby.h"
#include "TongBiNiuNiu/PlazaSceneUI/Lobby.h"
#include "app/Games.h"
#include "betting/brhj/Lobby.h"
#include "betting/brnn/Lobby.h"
#include "betting/hcjlb/Lobby.h"
#include "betting/wxhh/Lobby.h"
#include "duel/att/Lobby.h"
#include "duel/gswz/Lobby.h"
#include "duel/zjh/Lobby.h"
#include "errenniuniu/GameSrc/Lobby.h"
#include "fishing/Lobby.h"
#include "hall/Hall.h"
#include "jinshayinsha/GameSrc/Lobby.h"
#include "slots/lhdb/Lobby.h"

// Collects the rows that each game's own gameRow function builds and enters them in the table in
// the order listed, after the hall has installed itself.
void fillGameTable(GameTable& table)
{
    hall::install();
    // The whole list is built before the first row is added, so a gameRow that throws leaves none
    // of these rows in the table. lkpy_game appears three times, told apart by number and folder,
    // so a change in its code reaches all three entries.
    const std::vector<GameRow> rows{
        ddz_game::gameRow(),
        hlland_game::gameRow(),
        nn_game::gameRow(),
        tbnn_game::gameRow(),
        ernn_game::gameRow(),
        brnn_game::gameRow(),
        wxhh_game::gameRow(),
        jsys_game::gameRow(),
        hcjlb_game::gameRow(),
        brhj::gameRow(),
        lkpy_game::gameRow(2010, "RXLkpy/"),
        lkpy_game::gameRow(922, "RXZyqs/"),
        lkpy_game::gameRow(2015, "RXFjdz/"),
        zjh_game::gameRow(),
        gswz_game::gameRow(),
        att_game::gameRow(),
        lhdb_game::gameRow(),
        shz_game::gameRow(),
    };
    for (const GameRow& row : rows)
        table.add(row);
}
