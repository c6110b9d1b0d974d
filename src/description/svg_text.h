#pragma once
// What both drawings write as text: an element's value as its box shows
// it, markup escaped, and the width of a text in 10-pixel units of a
// 12-pixel monospace font.

#include <string>

#include "description_parts.h"
#include "network_tree.h"

// A passive element's value as written, with its unit: "10 ohm", "20 mH",
// "5 - 3i ohm", "7,07 < 45 ohm"; empty where no value is written.
std::string passive_value_label(element_kind kind, const value_text& v);

// The text with <, > and & as XML writes them.
std::string escaped(const std::string& text);

// Characters as a monospace font sets them: a UTF-8 sequence is one.
int shown_length(const std::string& text);

// The units a text of so many characters needs: 0.72 a character (12
// pixels of monospace is at most 7.2 pixels a character), rounded up.
int text_units(int characters);

// A picture's start: the svg element of this size in pixels, 12-pixel
// monospace, and its title (escaped here).
std::string svg_start(int width, int height, const std::string& title);

// The width in units of an element's box: its longer text and one unit
// besides, at least 4.
int box_units(const std::string& name, const std::string& label);
