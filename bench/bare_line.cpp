// The baseline of the command line's start-up benchmark: a C++ program that
// prints one line and exits, built by the same CMake with the same flags.

#include <iostream>

int main() { std::cout << "Расчитанный диаметр (мм): 86,7546081542969\n"; }
