/*
 * Writes the text report of a run: a heading with the legend and the run's constants, then a block
 * and a table row for the received periods. The heading needs a model that is already set up, and
 * the periods need the reception times that the run leaves in Tk1. For each period the observed
 * interval is set beside a frequency predicted from the angles of its two bounding fronts.
 * PrintPeriods is given the functions below as callbacks and the number of periods to cover.
 */
#include "freespace/report.h"

#include "base/text.h"
#include "core/doppler.h"

namespace ondrax::freespace {
namespace {

// Counts from period 1 up to the first gap, and never past PeriodNo - 1. With PeriodNo = 4 and
// positive Tk1[1] and Tk1[2] but Tk1[3] = 0 the result is 2; with PeriodNo = 1 it is 0 and no time
// is read.
int ReceivedPeriods(const Model& m) {
  int n = 0;
  while (n < m.PeriodNo - 1 && m.Tk1[n + 1] > 0) ++n;
  return n;
}

// Fronts i and i + 1 bound period i, so the pair holds the frequency at its start and at its end.
// The tables keep degrees, and the angles are turned into radians on the way in.
Prediction Predict(const Model& m, int i) {
  const auto at_front = [&](int k) {
    return ClassicalDoppler(m.v0, {m.V[kReceiver], m.Qn1[k] / m.DegPerRad, m.Vs},
                            {m.V[kSource], m.Qn2[k] / m.DegPerRad, m.Vs});
  };
  return {at_front(i), at_front(i + 1)};
}

std::string Angles(const Model& m, int front, std::string_view sight_caption) {
  return Line(sight_caption, m.An[front]) +
         Line(" относительный угол скорости приемника ", Entry("Qn1", front, m.Qn1[front])) +
         Line(" относительный угол скорости источника  ", Entry("Qn2", front, m.Qn2[front])) +
         Line();
}

std::string Block(const Model& m, int i, const Prediction& v) {
  const Real dT = m.IntervalUpTo(i);
  std::string text = Line("             обрабатываем данные приема сигнала периода № ", i);
  text += Line(" координаты и время источника и приемника для начала и конца одного периода");
  text += EventLine("n2", i, m.Tn2[i], m.Emission(i));
  // The time is the one of the last k1 row below: the same moment, here with the source's place
  // and there with the receiver's.
  text += EventLine("k2", i, m.Tk1[i], m.SourceAt(i), {7, 9});
  text += EventLine("k1", i - 1, m.Tk1[i - 1], m.Reception(i - 1));
  text += EventLine("k1", i, m.Tk1[i], m.Reception(i)) + Line();
  text += Angles(m, i, " угол луча зрения Q3 в начале приема периода =      ");
  // The end of this period is the start of the next, so its angles stand under index i + 1.
  text += Angles(m, i + 1, " угол луча зрения Q3 в конце приема периода =       ");
  text += Line(" наблюдаемый период одного колебания на приемнике и реальная принимаемая частота ");
  text += Line(PeriodEntry(i, dT), Blanks(7), FrequencyEntry(i, dT)) + Line();
  text += Line(" расчетная частота принимаемого сигнала  ");
  text += Line(Blanks(36), "частота в начале периода ", Entry("v1n", i, v.vn));
  text += Line(Blanks(36), "частота в конце периода   ", Entry("v1k", i, v.vk));
  text += Line(" средняя частота за период  ", MeanEntry("v1", i, v.vsr())) + Line();
  return text;
}

// The angle is the one at the start of the period, while the calculated frequency is the mean over
// it. An interval of 4 s shows as an observed 0.25.
std::string TableRow(const Model& m, int i, const Prediction& v) {
  return Line(Blanks(3), i, Blanks(9), Truncate(m.An[i], 2), Blanks(9), 1 / m.IntervalUpTo(i),
              Blanks(8), v.vsr());
}

}  // namespace

// Takes the velocity angles from the last entry of the tables, so the set-up must have filled them
// before this is called.
void ReportHeading(const Model& m, Report& report) {
  const std::string header = Text(
      " Tn2(i)- время начала передачи сигнала i-го периода\n"
      " Tk1(i)- время конца приема сигнала i-го периода\n"
      " Tn1(i)- время при приеме сигнала i-го периода, когда источник \n"
      "                     начал передачу сигнала следующего периода\n"
      " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода\n"
      " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода\n"
      " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от \n"
      "                           начала i-го периода достиг приемника\n"
      " Xk1(i)- координата приемника в конце приема сигнала i-го периода\n"
      " Q3 - угол между лучом зрения и осью X (угол наблюдения)\n",
      VelocityAngleLines(m.Qn1[kFronts], m.Qn2[kFronts]),
      Line(" T00=  ", m.T00, "    - период формирования фронтов сигнала передатчика"),
      Line("  v0=  ", m.v0, "    - частота передатчика "));
  PrintHeading(report, "        1- приемник  2- источник  i - нимер периода сигнала передатчика",
               header);
}

void ReportReceivedPeriods(const Model& m, Report& report) {
  // The count is taken here, once, so a report made after an interrupted run covers what had been
  // received by then.
  PrintPeriods(
      m, report,
      {.first_row = 591,
       .pitch = 11,
       .periods = ReceivedPeriods(m),
       .predict = [&](int i) { return Predict(m, i); },
       .block = Block,
       .table_title = "№ периода      угол       наблюдаемая частота     расчетная частота ",
       .table_row = TableRow});
}

}  // namespace ondrax::freespace
