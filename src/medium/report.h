#pragma once

#include "core/model.h"
#include "core/report.h"
#include "medium/panel.h"

// A heading starts the report of a run that has just been set up. The periods are computed by the
// theory that is chosen when they are printed.

namespace ondrax::medium {

void ReportDensityHeading(const Model& m, Report& report);
void ReportDensityPeriods(const Model& m, Theory theory, Report& report);

void ReportFieldHeading(const Model& m, Report& report);
void ReportFieldPeriods(const Model& m, Theory theory, Report& report);

}  // namespace ondrax::medium
