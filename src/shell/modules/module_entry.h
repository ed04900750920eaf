#pragma once
// What the program asks of its two modules, each a shared library loaded on
// first use (the sound module already while the splash shows): the program
// starts without the sound and printing libraries, which it may never need.
// Both sides are built together from this tree, so a C++ object crosses over.
#include "shell/services.h"

namespace skylore::modules {

constexpr const char* sound_module = "skylore_sound";
constexpr const char* print_module = "skylore_print";

// The factories the modules export (extern "C", so found by these names).
constexpr const char* make_sound_player = "skylore_make_sound_player";
constexpr const char* make_printer = "skylore_make_printer";
using MakeSoundPlayer = SoundPlayer* (*)();
using MakePrinter = Printer* (*)();

}  // namespace skylore::modules
