#pragma once

#include "core/model.h"
#include "core/report.h"

namespace ondrax::freespace {

// Starts the report of a run that has just been set up.
void ReportHeading(const Model& m, Report& report);

// Sets the observed frequency of each received period beside that of formula (2).
void ReportReceivedPeriods(const Model& m, Report& report);

}  // namespace ondrax::freespace
