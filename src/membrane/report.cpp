/*
 * Writes the text report of a membrane run: a heading with the legend and the transmitter's
 * constants, then a block and a table row for each complete period. PrintPeriods gets the block,
 * the row and the prediction as callbacks. All numbers are read from the model's tables, whose
 * rows for receptions lag one behind those for emissions. The heading needs only the set-up model,
 * the periods need the recorded receptions.
 */
#include "membrane/report.h"

#include "base/text.h"
#include "core/angles.h"
#include "membrane/experiment.h"

namespace ondrax::membrane {
namespace {

// Period i must be complete, because rows i + 1 of the front tables are read too.
std::string Block(const Model& m, int i, const Prediction& v) {
  const Real dT = m.IntervalUpTo(i);
  const auto angle = [&](std::string_view name, Real value) {
    return Entry(name, i, TruncatedDegrees(value, 6, m));
  };
  std::string text =
      Line("             обрабатываем сигналы периода № ", i, " из ", CompletePeriods(m));
  text += Line(" координаты и время источника и приемника для начала и конца периода");
  // A period lasts from front i to front i + 1. Emissions stand in the row of their front,
  // receptions one row lower: period 3 reads emissions 3 and 4 but receptions 2 and 3.
  text += EventLine("n2", i, m.Tn2[i], m.Emission(i));
  text += EventLine("k2", i, m.Tn2[i + 1], m.Emission(i + 1), {8, 9});
  text += EventLine("n1", i, m.Tk1[i - 1], m.Reception(i - 1));
  text += EventLine("k1", i, m.Tk1[i], m.Reception(i));
  text += Line(" углы наклона мембраны источника в начале и конце   ", angle("An2", m.Vs2[i]),
               Blanks(6), angle("Ak2", m.Vs2[i + 1]));
  // Tilts are kept in the row of the front they belong to, like the lines of sight in Q3r below.
  text += Line(" углы наклона мембраны приемника в начале и конце  ", angle("An1", m.Vs1[i]),
               Blanks(6), angle("Ak1", m.Vs1[i + 1]));
  text += Line(" углы наблюдения в начале и конце периода               ", angle("Qn3", m.Q3r[i]),
               Blanks(8), angle("Qk3", m.Q3r[i + 1]));
  // The relative angles are stored with the receptions, hence rows i - 1 and i here and not i and
  // i + 1.
  text += Line(" относительные углы скоростей источника в начале и конце  ",
               angle("Qn2", m.Qn2[i - 1]), Blanks(3), angle("Qk2", m.Qn2[i]));
  text += Line(" относительные углы скоростей приемника в начале и конце  ",
               angle("Qn1", m.Qn1[i - 1]), Blanks(3), angle("Qk1", m.Qn1[i]));
  text += Line(" наблюдаемый период на приемнике и реальная частота приема");
  text += Line(PeriodEntry(i, dT), Blanks(11), FrequencyEntry(i, dT));
  text += Line(" расчетная частота принимаемого сигнала  ");
  text += Line(" в начале периода ", Entry("v1n", i, v.vn), " и в конце периода   ",
               Entry("v1k", i, v.vk));
  // The mean of the two predictions: 0.38 and 0.42 give 0.40.
  text += Line(" среднее значение                       ", MeanEntry("v1", i, v.vsr())) + Line();
  return text;
}

std::string TableRow(const Model& m, int i, const Prediction& v) {
  // The table uses the directions in which the two fronts were sent, while the graph uses the real
  // lines of sight in Q3r.
  const Real set_angle = MeanDirectionRad(m.An[i], m.An[i + 1], m);
  // The blanks place the values under the headings in table_title, so widths and title must be
  // changed together.
  return Line(Blanks(3), i, Blanks(15), TruncatedDegrees(set_angle, 2, m), Blanks(28),
              1 / m.IntervalUpTo(i), Blanks(21), v.vsr());
}

}  // namespace

void ReportHeading(const Model& m, Report& report) {
  // The legend names the printed values, not the model's tables: the printed Tn1(i) is read from
  // row i - 1 of Tk1, because the table Tn1 holds first touches.
  const std::string header = Text(
      " Tn2(i), Xn2(i), Yn2(i)- время и координаты источника в начале передачи i-го периода\n"
      " Tk2(i), Xk2(i), Yk2(i)- время и координаты источника в конце передачи i-го периода\n"
      " Tn1(i), Xn1(i), Yn1(i)- время и координаты приемника в начале приема i-го периода\n"
      " Tk1(i), Xk1(i), Yk1(i)- время и координаты приемника в конце приема i-го периода\n"
      " Qn3(i), Qk3(i)- угол наблюдения, т.е. между лучом зрения и осью Х в начале и конце "
      "периода\n"
      " Qn1(i), Qn2(i)- угол между лучом зрения и скоростью приемника и источника в начале "
      "периода\n"
      " Qk1(i), Qk2(i)- угол между лучом зрения и скоростью приемника и источника в конце периода\n"
      " Аn1(i), Аn2(i)- углы наклона мембран приемника и источника в начале периода\n"
      " Аk1(i), Аk2(i)- углы наклона мембран приемника и источника в конце периода\n",
      Line(" T00=  ", m.T00, "    - период колебаний передатчика"),
      Line(" v0= 1/T00=  ", m.v0, "     - частота передатчика "));
  PrintHeading(report, "        1- приемник  2- источник  i - номер периода сигнала передатчика",
               header);
}

void ReportMembranePeriods(const Model& m, Report& report) {
  // Block and TableRow take the same arguments, the last being what predict returned for the
  // period, so both print the same forecast.
  PrintPeriods(m, report,
               {.first_row = 593,
                .pitch = 8,
                .periods = CompletePeriods(m),
                .predict = [&](int i) { return Predict(m, i); },
                .block = Block,
                .table_title = "№ периода      средний угол       наблюдаемая частота            "
                               "расчетная частота ",
                .table_row = TableRow});
}

}  // namespace ondrax::membrane
