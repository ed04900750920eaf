/*
 * Turns the dates in score records into whole day counts and back, and groups days into
 * Monday-to-Sunday weeks. A date is first split into exactly three numbers, whose digit counts
 * decide whether it is YYYY-MM-DD or M-D-YYYY. It is then checked against the real calendar,
 * including leap years, and counted in days from 1 January 1970. iso_date undoes day_number, so
 * any valid day goes in and comes back out as the same text.
 */
#include "progress/dates.h"

#include <charconv>
#include <cstdio>

namespace skylore::progress {

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, because it indexes the table directly; day_of_game_date checks the month
    // before calling this.
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Exactly three numbers of 1 to 4 digits, split by '-' or '/'.
bool split_numbers(std::string_view text, int (&numbers)[3], int (&digits)[3]) {
    std::size_t pos = 0;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return false;
            ++pos;
        }
        std::size_t end = pos;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // At most four digits each, so from_chars can never overflow an int and its result needs
        // no check.
        if (end == pos || end - pos > 4) return false;
        std::from_chars(text.data() + pos, text.data() + end, numbers[n]);
        digits[n] = int(end - pos);
        pos = end;
    }
    // Text left over after the third number, such as "2025-03-14x", rejects the whole date.
    return pos == text.size();
}

}  // namespace

DayNumber day_number(int y, int m, int d) {
    // Days from the civil calendar, after H. Hinnant's well-known method.
    y -= m <= 2;
    // Floors the division for negative years as well, so each era starts on a multiple of 400.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant makes 1 January 1970 day zero: y=1969 gives era 4, yoe 369, doy 306, doe
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

std::optional<DayNumber> day_of_game_date(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int numbers[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    if (!split_numbers(text, numbers, digits)) return std::nullopt;
    int y, m, d;
    if (digits[0] == 4) {
        y = numbers[0], m = numbers[1], d = numbers[2];
    } else if (digits[2] == 4 && digits[0] <= 2 && digits[1] <= 2) {
        m = numbers[0], d = numbers[1], y = numbers[2];
    } else {
        return std::nullopt;
    }
    // The month is checked before days_in_month indexes its table, and year 0 is refused.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return std::nullopt;
    return day_number(y, m, d);
}

std::string iso_date(DayNumber z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    char text[40];
    // Forty bytes hold any three ints in this format, so the text is never cut short.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

DayNumber monday_of(DayNumber day) {
    // 1 January 1970 was a Thursday, three days after a Monday.
    const int since_monday = ((day + 3) % 7 + 7) % 7;
    return day - since_monday;
}

}  // namespace skylore::progress
