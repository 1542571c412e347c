/*
 * Words the results of a density or field run as text, first a heading that explains the symbols,
 * then a block and a table row for each period. Headings read the constants that the set-up left
 * in the model, while the period reports read the tables that the run has filled. Each period
 * report gives PrintPeriods three functions: one predicts the frequencies of period i, and the
 * block and the row take that prediction as an argument. Nothing here writes to the model, so the
 * same run can be printed again under the other theory.
 */
#include "medium/report.h"

#include "base/text.h"
#include "core/angles.h"
#include "medium/periods.h"

namespace ondrax::medium {
namespace {

constexpr std::string_view kLegend =
    "        1- приемник  2- источник  i - нимер условного периода";

Real Deg2(const Model& m, Real angle) { return TruncatedDegrees(angle, 2, m); }

// Period i is predicted from the receptions at its two ends, so rows i and i + 1 must both be
// filled. The signal's speeds come from those rows; m.Vs enters only the relativistic formula, as
// the speed against which clocks slow down.
Prediction PredictDensity(const Model& m, Theory theory, int i) {
  return Doppler{theory, m.v0, m.Vs}(RayEncounter(m, i), RayEncounter(m, i + 1));
}

// Differs from PredictDensity in that the signal has the one speed m.Vs at both bodies and at both
// ends of the period; only the angles change from row to row.
Prediction PredictField(const Model& m, Theory theory, int i) {
  return Doppler{theory, m.v0, m.Vs}(FieldEncounter(m, i), FieldEncounter(m, i + 1));
}

// Describes period i by the state at its start, row i. Row i + 1 comes in only through the
// observed period and through the prediction for the end.
std::string DensityBlock(const Model& m, int i, const Prediction& v) {
  const Real dT = ObservedPeriod(m, i);
  std::string text = Line(Blanks(25), "обрабатываем сигналы условного периода № ", i);
  text += Line(" координаты и время по часам ИСО источника и приемника",
               " для начала условного периода (i)");
  text += EventLine("n2", i, m.Tn2[i], m.Emission(i));
  text += EventLine("n1", i, m.Tn1[i], m.Reception(i));
  text +=
      Line(" время по часам приемника начала реального периода ", CutEntry("Tn1p", i, m.Tk1[i]));
  // The table m.dT holds angles of sight and not times, unlike the local dT, which is the observed
  // period. The receiver's angles start at row 0 and the source's at row kSightAtSource, so both
  // series share one table and are told apart by the offset.
  text += Line(" угол луча зрения на источнике в момент излучения начала периода   ",
               Deg2(m, m.dT[kSightAtSource + i]));
  text +=
      Line(" угол луча зрения на приемнике в момент приема начала периода   ", Deg2(m, m.dT[i]));
  text += Line(" угол скорости приемника в начале ", i, " периода ",
               Entry("Qn1", i, Deg2(m, m.Qn1[i])), " при ", Entry("Vs1", i, Truncate(m.Vs1[i], 2)));
  text += Line(" угол скорости источника в начале ", i, " периода ",
               Entry("Qn2", i, Deg2(m, m.Qn2[i])), " при ", Entry("Vs2", i, Truncate(m.Vs2[i], 2)));
  text += Line(" наблюдаемый период на приемнике и реальная частота приема");
  // The period is labelled with the reception that closes it, so period 3 appears under number 4,
  // while its frequency keeps the number 3. Only the printed period is cut to three decimals; the
  // frequency gets the full value.
  text += Line(PeriodEntry(i + 1, Truncate(dT, 3)), Blanks(29), FrequencyEntry(i, dT));
  text += Line(" расчетная частота в начале периода ", Entry("vn", i, v.vn));
  text += Line(" расчетная частота в конце  периода  ", Entry("vk", i, v.vk));
  text += Line(" средняя частота за период ", MeanEntry("v", i, v.vsr())) + Line();
  return text;
}

std::string DensityRow(const Model& m, int i, const Prediction& v) {
  // Gives a body's angle at the start and at the end of the period. The source goes first in the
  // row because the table title puts departure before reception.
  const auto at_both_ends = [&](const Table<kFronts>& angles) {
    return Text(Blanks(9), Deg2(m, angles[i]), Blanks(4), Deg2(m, angles[i + 1]));
  };
  return Line(Blanks(3), i, at_both_ends(m.Qn2), at_both_ends(m.Qn1), Blanks(9),
              1 / ObservedPeriod(m, i), Blanks(8), v.vsr());
}

// One maximum, at emission and at reception. FieldBlock calls this for both ends of its period, so
// the closing line of one block comes back as the opening line of the next.
std::string MaximumLine(const Model& m, int k) {
  return Line(" ", CutEntry("Tn2", k, m.Tn2[k]), Blanks(8), CutEntry("Xn2", k, m.Xn2[k]),
              Blanks(15), CutEntry("Tk1", k, m.Tk1[k]), Blanks(8), CutEntry("Xk1", k, m.Xk1[k]));
}

std::string FieldBlock(const Model& m, int i, const Prediction& v) {
  const Real dT = ObservedPeriod(m, i);
  const auto angles = [&](std::string_view when, int k) {
    // The wording names the period i, but the entries carry the row k. For the end of period 2 the
    // text says 2 and the entries are numbered 3.
    return Line(" угол скорости приемника и источника в ", when, i, " периода ",
                Entry("Q1", k, Deg2(m, m.Qn1[k])), Blanks(6), Entry("Q2", k, Deg2(m, m.Qn2[k])));
  };
  std::string text = Line("             обрабатываем сигналы условного периода № ", i);
  text += Line(" координаты и время источника и приемника для начала и конца периода");
  text += MaximumLine(m, i) + MaximumLine(m, i + 1) + Line();
  // These two angles are converted directly and keep all their decimals, whereas the velocity
  // angles below go through Deg2 and are cut to two.
  text += Line(" угол луча зрения в начале условного периода = ", m.DegPerRad * m.dT[i]);
  text += Line(" угол луча зрения в конце  условного периода = ", m.DegPerRad * m.dT[i + 1]);
  text += angles("начале ", i) + angles("конце   ", i + 1) + Line();
  text += Line(" наблюдаемый условный период на приемнике и реальная частота ");
  text += Line(PeriodEntry(i + 1, dT), Blanks(6), FrequencyEntry(i, dT)) + Line();
  text += Line(" расчетная частота принимаемого сигнала в начале периода ", Entry("vn", i, v.vn));
  text +=
      Line(" расчетная частота принимаемого сигнала в конце периода     ", Entry("vk", i, v.vk));
  text += Line(Blanks(36), MeanEntry("v", i, v.vsr())) + Line();
  return text;
}

// The field table has one column for each body, so it shows the angles at the start of the period
// only. The calculated frequency beside them is still the mean over both ends.
std::string FieldRow(const Model& m, int i, const Prediction& v) {
  return Line(Blanks(3), i, Blanks(15), Deg2(m, m.Qn1[i]), Blanks(15), Deg2(m, m.Qn2[i]), Blanks(9),
              1 / ObservedPeriod(m, i), Blanks(8), v.vsr());
}

}  // namespace

void ReportDensityHeading(const Model& m, Report& report) {
  // Row kFronts of Qn1 and Qn2 is no reception: it holds the angles of the velocities to the X
  // axis, and is printed as stored, without Deg2.
  const std::string header = Text(
      " Tn2(i)- время передачи сигнала начала i-го условного периода по часам ИСО\n"
      " Xn2(i)- координата источника в начале передачи сигнала i-го условного периода \n"
      " Tn1(i) - время приема сигнала начала i-го условного периода по часам ИСО\n"
      " Tn1p(i) - время приема сигнала начала i-го реального периода и по часам приемника\n"
      " Xn1(i) и Xk2(i) - координаты приемника и источника при приема начала i-го условного "
      "периода\n",
      Line(" QV1= ", Truncate(m.Qn1[kFronts], 2), "  и QV2= ", Truncate(m.Qn2[kFronts], 2),
           " - углы между скоростью приемника и источника и осью X"),
      " Qn1(i) и Qn2(i) - углы между скоростью приемника или источника и лучом зрения с "
      "источника\n",
      Line(" kT1=  ", Truncate(m.kT1, 3), "      kT2=  ", Truncate(m.kT2, 3),
           "     - коэффициенты темпа времени на приемнике и источнике"),
      Line(" v0=  ", Truncate(m.v0, 3),
           " - реальная и условная частота передатчика по часам как источника, так и ИСО"),
      Line(" T00=  ", m.T00,
           " - условный период колебаний передатчика с частотой v0 по времени ИСО"),
      Line(" T0=  ", Truncate(m.T0, 3),
           " - время начала эксперимента по часам ИСО, где начало отсчета (как и для источника)"),
      " согласовано с началом координатного временем приемника, если была задана VXiso\n");
  PrintHeading(report, kLegend, header);
}

void ReportDensityPeriods(const Model& m, Theory theory, Report& report) {
  // The tables hold receptions 1 to PeriodNo - 1, and a period needs two of them. With PeriodNo at
  // 5 there are 4 receptions and 3 complete periods, the last of which reads row 4.
  PrintPeriods(m, report,
               {.first_row = 591,
                .pitch = 7,
                .periods = m.PeriodNo - 2,
                .predict = [&](int i) { return PredictDensity(m, theory, i); },
                .block = DensityBlock,
                .table_title = "№ периода      углы при вылете     углы при приеме     "
                               "наблюдаемая и расчетная частота ",
                .table_row = DensityRow});
}

void ReportFieldHeading(const Model& m, Report& report) {
  const std::string header = Text(
      " Tn2(i)- время передачи сигнала начала i-го периода\n"
      " Tn1(i)=Tk1(i)- время приема сигнала начала i-го периода\n"
      " Xn2(i)- координата источника в начале i-го периода сигнала \n"
      " Xk1(i)- координата приемника при приема сигнала начала i-го периода\n",
      VelocityAngleLines(m.Qn1[kFronts], m.Qn2[kFronts]),
      Line(" T00=  ", m.T00, "    - условный период колебаний передатчика"),
      Line(" v0=1/T00  ", m.v0, "     - частота передатчика "),
      Line(" T0  ", m.T0, "     - время начала эксперимента  "),
      Line(" kT1=  ", Truncate(m.kT1, 3), "      kT2=  ", Truncate(m.kT2, 3),
           "     - замедление времени на приемнике и источнике"));
  PrintHeading(report, kLegend, header);
}

// The last period between two maxima is shown in the window but gets no block.
void ReportFieldPeriods(const Model& m, Theory theory, Report& report) {
  // Printing stops at period PeriodNo - 2, whose end is row PeriodNo - 1. With PeriodNo at 5 the
  // blocks are 1 to 3.
  PrintPeriods(m, report,
               {.first_row = 593,
                .pitch = 8,
                .periods = m.PeriodNo - 2,
                .predict = [&](int i) { return PredictField(m, theory, i); },
                .block = FieldBlock,
                .table_title = "№ периода      угол скорости 1       угол скорости 2       "
                               "наблюдаемая частота     расчетная частота ",
                .table_row = FieldRow});
}

}  // namespace ondrax::medium
