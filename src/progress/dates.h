#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skylore::progress {

// A calendar day, counted from 1 January 1970 (earlier days are negative).
using DayNumber = int;

// The day a score record's date names. The game writes MM-DD-YYYY; a file
// kept by hand may hold M/D/YYYY or YYYY-MM-DD. Anything else, or a day that
// no calendar has (02-30-2025), is no day.
std::optional<DayNumber> day_of_game_date(std::string_view text);

DayNumber day_number(int year, int month, int day);

// "2025-03-14": unambiguous wherever the reader lives, and sorts as text.
std::string iso_date(DayNumber day);

// The Monday of the day's week (weeks run Monday to Sunday, across a year's
// end like any other).
DayNumber monday_of(DayNumber day);

}  // namespace skylore::progress
