#pragma once

#include "core/model.h"
#include "core/report.h"

namespace ondrax::membrane {

// Starts the report of a run that has just been set up.
void ReportHeading(const Model& m, Report& report);

// Sets the observed frequency of each complete period beside that of formula (2).
void ReportMembranePeriods(const Model& m, Report& report);

}  // namespace ondrax::membrane
