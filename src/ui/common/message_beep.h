#pragma once
// The sound for a refused key stroke. Tests replace the player to see which
// sound type was asked for.

#include <functional>

inline constexpr unsigned kBeepOk = 0;              // separator typed twice
inline constexpr unsigned kBeepRefusedChar = 0x78;  // any other refused character

void MessageBeep(unsigned soundType);

// Replaces the player; an empty function restores the system beep.
void SetMessageBeepPlayer(std::function<void(unsigned)> player);
