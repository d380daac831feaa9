#pragma once

#include "engine/Clipping.h"
#include "slots/lhdb/Protocol.h"

#include <deque>

// The gem game's figures, dialogs, pages and win ticker.
namespace lhdb_game {

/// Writes the digits of that name, fitted to a width.
void showFigure(engine::Node& root, std::string_view name, std::string text, float width);
void showStorage(engine::Node& root, int64_t storage);
void showBalances(engine::Node& root, Points points);

/// The summary of a game. Either of its buttons removes it and calls `onClosed`.
class SummaryDialog : public engine::Layer {
public:
    SummaryDialog(Points points, float centerX, const std::function<void()>& onClosed);
};

/// Asks whether the progress is kept or given up. Its close button only removes it.
class QuitDialog : public engine::Layer {
public:
    QuitDialog(Points points, const std::function<void(bool keepProgress)>& onQuit);
};

/// The rules, and the points table on four pages.
class GameHelpLayer : public engine::Layer {
public:
    GameHelpLayer();

private:
    void showTab(bool rules);
    void turnPage(int by);

    int m_page = 0;
};

/// The switches for music and effects. It saves the options when it goes.
class SettingLayer : public engine::Layer {
public:
    SettingLayer();

private:
    void onExit() override;
};

/// Scrolls other players' large wins past, each three times.
class GameWininfo : public engine::ClipRect {
public:
    GameWininfo();

    void addwininfo(const CMD_S_WinInfo& win);

private:
    struct Wininfo {
        CMD_S_WinInfo win;
        int showingsLeft = 3;
    };

    void scroll();
    engine::Node& initlayout(const CMD_S_WinInfo& win);

    std::deque<Wininfo> m_queue;
    /// From left to right.
    std::deque<engine::Node*> m_lines;
};

} // namespace lhdb_game
