// Every text the core writes, for many seeded exercises, chains, bearings
// and swingings and for tables of counters and typed input, one family to a
// stream: a catalogue that a later build must reproduce byte for byte.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct TextFamily {
    std::string name; // also the catalogue file's name
    void (*write)(std::ostream& out);
};

const std::vector<TextFamily>& TextFamilies();

// A record starts with a line in square brackets that names what it holds,
// such as "[chain ChartToCompass seed 17]"; every other line is "key: text".
bool IsRecordHeader(const std::string& line);
