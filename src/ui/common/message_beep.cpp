#include "ui/common/message_beep.h"

#include <QApplication>

namespace {
std::function<void(unsigned)>& Player() {
  static std::function<void(unsigned)> player;
  return player;
}
}  // namespace

void MessageBeep(unsigned soundType) {
  if (Player()) {
    Player()(soundType);
  } else {
    QApplication::beep();  // the desktop has one sound for every type
  }
}

void SetMessageBeepPlayer(std::function<void(unsigned)> player) { Player() = std::move(player); }
