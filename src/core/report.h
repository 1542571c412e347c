#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "core/doppler.h"
#include "core/model.h"

namespace ondrax {

// The page that all experiments print on. Its rows run from 600 at the top down to 0.
class Report {
 public:
  virtual ~Report() = default;

  virtual void ClearReport() = 0;

  // Replaces whatever was printed at the same row.
  virtual void PrintReport(double row, std::string_view text) = 0;
};

// The row of a report's header, and of the lists of points that take its place.
inline constexpr double kHeaderRow = 599.3;

// Starts a new report.
void PrintHeading(Report& report, std::string_view legend, std::string_view header);

// The lines of a header that give and explain the directions of both velocities.
std::string VelocityAngleLines(Real QV1, Real QV2);

// The results of a run: a block for each period, then a table with a row for each.
struct PeriodReport {
  using Printer = std::string (*)(const Model&, int period, const Prediction&);

  int first_row;
  int pitch;  // rows from one block to the next
  int periods;
  std::function<Prediction(int)> predict;
  Printer block;
  std::string_view table_title;
  Printer table_row;
};

void PrintPeriods(const Model& m, Report& report, const PeriodReport& content);

// "name(i) = value"
std::string Entry(std::string_view name, int i, Real value);

// The same with the value cut to millionths, as times and coordinates are printed.
std::string CutEntry(std::string_view name, int i, Real value);

// The time and place of an event under the names T, X and Y + `suffix`, with so many blanks
// before the x and the y.
struct Gaps {
  std::size_t x = 8;
  std::size_t y = 8;
};
std::string EventLine(std::string_view suffix, int i, Real time, Vec place, Gaps gaps = {});

// " dT= Tk1(i) - Tk1(i - 1) = period"
std::string PeriodEntry(int i, Real period);

// "v(i) = 1/dT= frequency"
std::string FrequencyEntry(int i, Real period);

// "name(i) = (v1n(i) + v1k(i)) / 2  = mean"
std::string MeanEntry(std::string_view name, int i, Real mean);

}  // namespace ondrax
