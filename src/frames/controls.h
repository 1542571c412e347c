/*
 * Holds the controls of the frame calculator together with the Panel that they work on. Choices
 * are tied to panel.options and results to the readouts in panel.shown, so the calculation deals
 * with the Panel alone and knows nothing of the controls. Input fields have no such tie; they only
 * carry a starting text. Layout places the controls in the window.
 */
#pragma once

#include "frames/panel.h"
#include "toolkit/environment.h"
#include "toolkit/layout.h"

namespace ondrax::frames {

// Members are initialised in the order of declaration, so panel has to stay first and the
// references to its parts ahead of the controls bound to them. All these bindings point into this
// object's own panel; a copy would go on referring to the panel of the original.
struct Controls {
  Item Layout();

  Panel panel{PictureTypeface()};
  Options& options = panel.options;
  Readouts& shown = panel.shown;
  // Short names for the two changes of frame: first is the one from the ASO into the ISO, later
  // the one from there into the frame of the formula.
  ChangeReadouts& first = shown.into_iso;
  ChangeReadouts& later = shown.into_later_frame;

  // The scene in the ASO.
  Field X1aso{"Text22", "6", Label{"Label22", "X1aso"}};
  Field Y1aso{"Text24", "6", Label{"Label24", "Y1aso"}};
  // In these names 1 is the receiver and 2 the source. Both starting speeds, 16 and 12, lie below
  // the signal's 20, which keeps sqrt(1 - V^2/Vs^2) real: 0.6 and 0.8.
  Field VX1aso{"Text14", "16", Label{"Label10", "VX1aso"}};
  Field VY1aso{"Text18", "0", Label{"Label14", "VY1aso"}};
  Field X2aso{"Text23", "1", Label{"Label23", "X2aso"}};
  Field Y2aso{"Text25", "1", Label{"Label25", "Y2aso"}};
  Field VX2aso{"Text15", "12", Label{"Label11", "VX2aso"}};
  Field VY2aso{"Text19", "0", Label{"Label15", "VY2aso"}};
  Field Vs0{"Text8", "20", Label{"Label4", "Vs0"}};
  Field ML{"Text6", "1", Label{"Label16", " ML, м/см"}};
  Field MV{"Text35", "4", Label{"Label35", " MV, (м/с)/см"}};

  // The formula.
  Option classical{"Option2", "нет (классическая формула 2)", options.formula, Formula::kClassical};
  // The four choices share options.formula, each with its own value, so one choice replaces
  // another. The choice at the start comes from the defaults in Options, here 4-5.
  Option formula41{"Option9", "4-1", options.formula, Formula::k41};
  Option formula43{"Option1", "4-3", options.formula, Formula::k43};
  Option formula45{"Option10", "4-5", options.formula, Formula::k45};
  // Matters only to the classical formula with the delay taken in the final frame, where it keeps
  // the signal speed at Vs0.
  CheckBox drag{"Check3", "+ увлечение среды движущейся ИСО", options.drag};
  // Read only under formula 4-5; with the other formulas it has no effect.
  CheckBox third_frame{"Check1",
                       "по 4-5 в ИСО3 движущейся относительно ИСО с VXiso3 =", options.third_frame};
  Field VXiso3{"Text47", "0"};

  // The change into the ISO.
  Option to_source{"Option7", "источника", options.matching, Matching::kToSource};
  Option to_receiver{"Option8", "приемника", options.matching, Matching::kToReceiver};
  Option to_zero{"Option11", "начала координат", options.matching, Matching::kToZero};
  Option unmatched{"Option12", "не делать", options.matching, Matching::kNone};
  // With X1aso = 6, T = 0, VXiso = 12 and Vs = 20, this is (0 - 12 * 6 / 400) / 0.8 = -0.225. For
  // the source at X2aso = 1 it is -0.0375, so dt is -0.1875.
  Output first_t1{
      "Text40", Label{"Label39", "t1iso= (taso - VXiso * X1aso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)="},
      first.t1iso};
  Output first_t2{
      "Text41", Label{"Label40", "t2iso= (taso - VXiso * X2aso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)="},
      first.t2iso};
  Output first_dt{"Text42", Label{"Label41", "dt= t1iso - t2iso"}, first.dTs};
  Output first_X1{"Text45", Label{"Label44", "X1iso"}, first.receiver.x};
  Output first_Y1{"Text46", Label{"Label45", "Y1iso"}, first.receiver.y};
  // The time after the matching, unlike t1iso above. In the example, matching to the receiver
  // makes both T1iso and T2iso -0.225; without matching they repeat t1iso and t2iso.
  Output first_T1{"Text38", Label{"Label37", "T1iso"}, first.T1iso};
  Output first_X2{"Text43", Label{"Label42", "X2iso"}, first.source.x};
  Output first_Y2{"Text44", Label{"Label43", "Y2iso"}, first.source.y};
  Output first_T2{"Text39", Label{"Label38", "T2iso"}, first.T2iso};

  // The later change.
  Output later_VXiso{"Text59", Label{"Label55", "VXiso"}, shown.VXiso};
  Output later_t1{
      "Text50",
      Label{"Label46", "t1iso123= (T1iso - VXiso * X1iso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)"},
      later.t1iso};
  Output later_t2{
      "Text51",
      Label{"Label47", "t2iso123= (T2iso - VXiso * X2iso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)"},
      later.t2iso};
  Output later_dt{"Text52", Label{"Label52", "dt= t1iso123 - t2iso123"}, later.dTs};
  Output later_X1{"Text55", Label{"Label48", "X1"}, later.receiver.x};
  Output later_Y1{"Text56", Label{"Label50", "Y1"}, later.receiver.y};
  Output later_T1{"Text48", Label{"Label53", "T1iso"}, later.T1iso};
  Output later_X2{"Text53", Label{"Label49", "X2"}, later.source.x};
  Output later_Y2{"Text54", Label{"Label51", "Y2"}, later.source.y};
  Output later_T2{"Text49", Label{"Label54", "T2iso"}, later.T2iso};

  // The delay of the signal.
  Option delay_in_aso{"Option3", "в АСО", options.delay, Delay::kInAso};
  Option delay_in_iso{"Option5", "в конечной ИСО", options.delay, Delay::kInFinalFrame};
  Option no_delay{"Option6", "не учитывать", options.delay, Delay::kNone};
  Output delay{"Text32", Label{"Label20", "dT"}, shown.dTs};
  Output emission_time{"Text37", Label{"Label36", "T2iso"}, shown.T2iso};
  // The caption starts from the place of emission: with X2z = -5, VX2 = 12 and dT = 0.5, the
  // source stands at 1.
  Output undelayed_x{"Text33", Label{"Label32", "X2= X2z + VX2*dT"}, shown.undelayed.x};
  Output undelayed_y{"Text36", Label{"Label33", "Y2= Y2z + VY2*dT"}, shown.undelayed.y};

  // The calculation and its results.
  Button calculate{"Command1", "Выполнить расчет для VXiso="};
  Field VXiso{"Text3", "0"};
  Field T0{"Text65", "0", Label{"Label58", "и T="}};
  // A ratio to the source frequency: 1 means no shift, and a value above 1 a higher received
  // frequency.
  Field factor{"Text7", "0", Label{"Label3", "v= v0 *"}, &shown.v1};
  Field V1aso{"Text1", "text1", Label{"Label1", "V1aso"}, &shown.V1aso};
  Field V2aso{"Text2", "text2", Label{"Label2", "V2aso"}, &shown.V2aso};
  Field Q1aso{"Text9", "text9", Label{"Label5", "Q1aso"}, &shown.Q1aso};
  Field Q2aso{"Text10", "text10", Label{"Label6", "Q2aso"}, &shown.Q2aso};
  // Not folded, unlike Q3iso: a line of sight at 270 degrees reads 270 here and would read -90
  // there.
  Output Q3aso{"Text30", Label{"Label30", "угол луча зрения Q3aso"}, shown.Q3aso};
  Output X1iso{"Text26", Label{"Label26", "X1iso"}, shown.receiver.x};
  Output Y1iso{"Text28", Label{"Label28", "Y1iso"}, shown.receiver.y};
  Output X2iso{"Text27", Label{"Label27", "X2iso"}, shown.source.x};
  Output Y2iso{"Text29", Label{"Label29", "Y2iso"}, shown.source.y};
  Output VX1iso{"Text16", Label{"Label12", "VX1iso"}, shown.receiver_velocity.x};
  Output VY1iso{"Text20", Label{"Label17", "VY1iso"}, shown.receiver_velocity.y};
  Output VX2iso{"Text17", Label{"Label13", "VX2iso"}, shown.source_velocity.x};
  Output VY2iso{"Text21", Label{"Label21", "VY2iso"}, shown.source_velocity.y};
  Field V1iso{"Text4", "text4", Label{"Label19", "V1iso"}, &shown.V1iso};
  Field V2iso{"Text5", "text5", Label{"Label18", "V2iso"}, &shown.V2iso};
  // The length of the plain difference of the two velocity vectors, not a relativistic sum: 16 and
  // 12 along x give 4.
  Output V12iso{"Text34", Label{"Label34", "V12iso"}, shown.V12iso};
  Output Q1iso{"Text11", Label{"Label7", "Q1iso"}, shown.Q1iso};
  Output Q2iso{"Text12", Label{"Label8", "Q2iso"}, shown.Q2iso};
  Output Q12iso{"Text13", Label{"Label9", "Q12iso"}, shown.Q12iso};
  Output Q3iso{"Text31", Label{"Label31", "угол луча зрения Q3iso"}, shown.Q3iso};
  // Filled only when the classical formula without drag takes the delay in the final frame;
  // otherwise it stays at 0.
  Output signal_direction{"Text58", {}, shown.signal_direction};
  Output Vs{"Text57", Label{"Label56", "Vs"}, shown.Vs};

  // The picture.
  Picture picture{"Picture1", panel.canvas};
  CheckBox draw_aso{"Check2", "+ рисовать координаты и скорости в aso", options.draw_aso};
  Button clear_picture{"Command3", "Очистить рисунок"};
  Button save{"Command5", "Сохранить рисунок №"};
  Field picture_number{"Text60", "1"};
  Button show_scheme{"Command4", "Показать расчетную схему с обозначениями"};
  Button close{"Command2", "Закрыть форму"};

 private:
  // Inside this struct the name means this function and hides the type Inputs of the same
  // namespace.
  Item Inputs();
  Item Stages();
  Item Drawing();
  Item Results();
};

}  // namespace ondrax::frames
