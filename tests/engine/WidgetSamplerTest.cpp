/*
 * Builds one crowded screen of widgets from a JSON layout and works it as a player would, by
 * typing, sliding, tapping and dragging. The layout goes into the test's folder first, because
 * addLayout is given a file name. The names in the layout, such as "ranks" and "held", are what
 * the test finds the widgets by, so both must change together. At the end the texts and pictures
 * in sight are checked and the whole screen is pictured.
 */
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Look.h"

namespace engine::ui {
namespace {

using WidgetSampler = support::EngineTest;

// Entries under "each" share the settings around them and move on by "step": the four buttons at
// the bottom start at x 98 and follow 148 apart, at 246, 394 and 542. In the repeated rows $i is
// the number of the row, counted from 1.
constexpr const char* kSampler = R"({"children": [
  {"image": "", "pic": "ui/background.jpg"},
  {"image": "", "pic": "ui/dialog.png", "slice": 80, "size": [640, 590], "at": [345, 315], "children": [
    {"label": "", "text": "控件一览", "font": 32, "bold": true, "color": "gold", "shadow": "black", "at": ["50%", "100%-32"]},
    {"button": "", "skin": "close", "at": ["100%-36", "100%-32"], "scale": 0.8},
    {"check": "", "skin": "tab", "size": [190, 52], "at": [120, 488], "step": [200, 0],
     "each": [{"text": "存取", "on": true}, {"text": "赠送"}, {"text": "记录"}]},
    {"label": "", "color": "cream", "anchor": "left", "at": [36, 420], "step": [0, -62],
     "each": [{"text": "昵称"}, {"text": "密码"}, {"text": "音乐"}, {"text": "等级"}]},
    {"edit": "nick", "size": [250, 50], "at": [235, 420]},
    {"edit": "", "hint": "请输入金额", "mode": "numeric", "size": [230, 50], "at": [490, 420]},
    {"edit": "password", "password": true, "size": [250, 50], "at": [235, 358]},
    {"image": "", "pic": "ui/coin.png", "at": [398, 358]},
    {"digits": "", "text": "128,800", "anchor": "left", "at": [428, 358]},
    {"slider": "music", "size": [470, 22], "at": [355, 296]},
    {"bar": "", "percent": 35, "size": [470, 22], "at": [355, 234]},
    {"check": "remember", "text": "记住密码", "at": [58, 166]},
    {"check": "", "skin": "radio", "at": [240, 166], "step": [100, 0], "each": [{"text": "男", "on": true}, {"text": "女"}]},
    {"check": "", "skin": "toggle", "text": "音效", "on": true, "at": [490, 166]},
    {"button": "", "size": [138, 62], "at": [98, 76], "step": [148, 0], "each": [
      {"text": "确定", "skin": "green"}, {"text": "取消", "skin": "red"}, {"name": "held", "text": "按下"},
      {"text": "不可用", "skin": "blue", "bright": false}]}
  ]},
  {"panel": "", "pic": "ui/panel_wine.png", "size": [420, 318], "at": [900, 460], "children": [
    {"list": "ranks", "size": [380, 282], "gap": 6, "bounce": true, "children": [
      {"panel": "", "pic": "ui/shade.png", "size": ["100%", 66], "repeat": 9, "from": 1, "children": [
        {"label": "", "text": "第 $i 名", "color": "cream", "anchor": "left", "at": [18, "50%"]},
        {"digits": "", "skin": "white", "text": "${i}8,000", "scale": 0.8, "at": [185, "50%"]},
        {"button": "", "text": "领取", "font": 22, "skin": "purple", "size": [100, 48], "at": ["100%-62", "50%"]}]}]}]},
  {"panel": "", "pic": "ui/panel_green.png", "size": [420, 180], "at": [900, 206], "children": [
    {"web": "", "url": "http://127.0.0.1:8480/notice", "size": [380, 140]}]},
  {"button": "", "at": [725, 62], "step": [70, 0], "each": [
    {"skin": "back"}, {"skin": "plus"}, {"skin": "minus"}, {"skin": "help"}, {"skin": "gear"}, {"skin": "chat"}]}
]})";

TEST_F(WidgetSampler, KitMakesAWorkingScreen)
{
    folder.write("Sampler.json", kSampler);
    Node& root = addLayout(stage(), "Sampler.json");

    screen.fill("password", "secret");
    screen.slide("music", 70);
    screen.tap("remember");
    // By one row and its gap, so that the rows in sight are whole.
    screen.drag("ranks", {0, 72});
    screen.fill("nick", "快乐玩家 Joy");
    // No finger rests on this button, so its pressed look is set by hand; the check for the
    // pressed gold picture below depends on it.
    get<Button>(root, "held").setHighlighted(true);

    // One dot stands for each of the six letters of "secret".
    EXPECT_EQ(screen.textOf("password"), "••••••");
    EXPECT_TRUE(screen.showsPicture("ui/button_gold_pressed.png"));
    // The list is 282 high, which is four rows of 66 and three gaps of 6. Moved by one row it
    // shows rows 2 to 5, so the fifth is in sight and the sixth is not.
    EXPECT_TRUE(screen.showsText("第 5 名"));
    EXPECT_FALSE(screen.showsText("第 6 名"));
    screen.screenshot("widgets");
    support::expectReadable("the widgets");
}

} // namespace
} // namespace engine::ui
