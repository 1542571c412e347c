/*
 * Turns the results of a run into text and hands it to a Report row by row. PrintHeading empties
 * the page and fills its top rows; PrintPeriods then prints a block for each period and a table
 * below the last. The other functions only format strings and touch no page.
 */
#include "core/report.h"

#include "base/text.h"

namespace ondrax {

void PrintHeading(Report& report, std::string_view legend, std::string_view header) {
  // Lies between the page top at 600 and the header at 599.3, so the legend comes out above the
  // header.
  constexpr double kLegendRow = 599.9;
  report.ClearReport();
  report.PrintReport(kLegendRow, Line(legend));
  report.PrintReport(kHeaderRow, header);
}

std::string VelocityAngleLines(Real QV1, Real QV2) {
  return Line(" QV1= ", Truncate(QV1, 2), " - угол между скоростью приемника и осью X") +
         Line(" Qn1(i) - угол между лучом зрения с источника и скоростью приемника ") +
         Line(" QV2= ", Truncate(QV2, 2), " - угол между скоростью источника и осью X") +
         Line(" Qn2(i) - угол между лучом зрения с источника и скоростью источника ");
}

// With first_row 580, pitch 20 and 3 periods, the blocks go to rows 580, 560 and 540 and the table
// to 520. With no periods, the bare table title lands on first_row.
void PrintPeriods(const Model& m, Report& report, const PeriodReport& content) {
  int row = content.first_row;
  std::string table = Line(content.table_title);
  for (int i = 1; i <= content.periods; ++i, row -= content.pitch) {
    // Computed once and shared, so the block and the table row of a period cannot disagree.
    const Prediction prediction = content.predict(i);
    report.PrintReport(row, content.block(m, i, prediction));
    table += content.table_row(m, i, prediction);
  }
  report.PrintReport(row, table);
}

std::string Entry(std::string_view name, int i, Real value) {
  return Text(name, "(", i, ") = ", value);
}

std::string CutEntry(std::string_view name, int i, Real value) {
  return Entry(name, i, Truncate(value, 6));
}

std::string EventLine(std::string_view suffix, int i, Real time, Vec place, Gaps gaps) {
  return Line(" T", CutEntry(suffix, i, time), Blanks(gaps.x), "X", CutEntry(suffix, i, place.x),
              Blanks(gaps.y), "Y", CutEntry(suffix, i, place.y));
}

std::string PeriodEntry(int i, Real period) {
  return Text(" dT= Tk1(", i, ") - ", Entry("Tk1", i - 1, period));
}

std::string FrequencyEntry(int i, Real period) { return Text("v(", i, ") = 1/dT= ", 1 / period); }

std::string MeanEntry(std::string_view name, int i, Real mean) {
  return Text(name, "(", i, ") = (v1n(i) + v1k(i)) / 2  = ", mean);
}

}  // namespace ondrax
