#pragma once

#include "core/GameEvents.h"

#include <functional>
#include <string>

// The pop-ups that the hall's screens and requests show, by what they are for.
namespace hall {

inline constexpr char kSystemTitle[] = "系统提示";
inline constexpr char kErrorTitle[] = "错误提示";

void showMessage(const std::string& title, const std::string& text);
/// A message titled "提示".
void showHint(const std::string& text);
/// Shows the hint unless it is empty, and says whether it did.
bool refuse(const std::string& hint);
void showReminder(const std::string& text);
void askQuestion(const std::string& title, const std::string& text, std::function<void()> onYes);
/// Asks before ending the application.
void askToQuit(const std::string& question = "确定要退出ruza吗 ?");

/// A spinner, with the text if there is one.
void showWait(const std::string& text = {});
/// Closes the current pop-up if it is a spinner: a reply must not take away a message that is still being read.
void closeWait();

/// Tells every screen that the player's data has changed.
void announce(UserDataChange change);

} // namespace hall
