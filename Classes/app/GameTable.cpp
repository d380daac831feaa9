// The one place that names every game. A game is one folder, and one row here.

#include "core/GameTable.h"

#include "app/Games.h"
#include "hall/Hall.h"

void fillGameTable(GameTable& table)
{
    hall::install();
    const std::vector<GameRow> rows{};
    for (const GameRow& row : rows)
        table.add(row);
}
