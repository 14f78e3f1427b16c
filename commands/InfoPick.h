#pragma once
// What "Bilgi" finds under the cursor: the entity kinds in the order it
// tries them, and the next entity of a kind after a given table index.

#include <array>
#include <optional>
#include <string_view>

#include "commands/InfoPanel.h"
#include "model/WorldPoint.h"

namespace varn {

class Project;

enum class InfoGroup { Traverse, Triangulation, Point, Line, Element, Symbol, Text, Region, Image };

inline constexpr std::array kInfoOrder = {
    InfoGroup::Traverse, InfoGroup::Triangulation, InfoGroup::Point,
    InfoGroup::Line,     InfoGroup::Element,       InfoGroup::Symbol,
    InfoGroup::Text,     InfoGroup::Region,        InfoGroup::Image};

// "Aynı yerde başka NOKTA ara ?" and its kin.
std::string_view InfoQuestion(InfoGroup group);

// Whether the group is drawn and its table holds anything.
bool InfoGroupSearched(const Project& project, InfoGroup group);

// The first entity of the group after table index `after` that is drawn and
// under the cursor: marks, insertion points and points strictly inside the
// pick box of half-width `reach`, lines and elements passing within it,
// regions containing the cursor, images covering it.
std::optional<InfoSubject> NextUnderCursor(Project& project, InfoGroup group, int after,
                                           WorldPoint cursor, double reach);

}  // namespace varn
