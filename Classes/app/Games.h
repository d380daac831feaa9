#pragma once

class GameTable;

/// Enters the hall's scenes and every game.
void fillGameTable(GameTable& table);
