#pragma once
// What the line inquiries tell about a line: its plan length, its layer by
// number and name, and the numbers of its start and end points.

#include <string>

namespace varn {

class Project;

// "(mes=12.345) Tab.no=1 Tab.ism=TABAKA1 NB=101 NS=102" for line `row`
// (1-based). An end that names no point shows its number as 0 and the
// length as 0.
std::string LineReport(const Project& project, int row);

}  // namespace varn
