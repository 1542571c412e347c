#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/real.h"
#include "base/table.h"

// The one state that all experiments share: every cell that lasts from step to step, or that one
// button leaves for another. A run in one window overwrites what another would continue from.
// Units are SI and angles radians, counter-clockwise from +x, unless a line says otherwise.
// In a symbol, 1 stands for the receiver and 2 for the source, n for a start and k for an end.

namespace ondrax {

inline constexpr double kSpeedOfLight = 299790000;  // m/s

// An experiment follows so many fronts, and so one period fewer.
inline constexpr int kFronts = 20;

// The named points of X and Y; the first two also index VX, VY and V.
inline constexpr int kReceiver = 1;
inline constexpr int kSource = 2;
inline constexpr int kAimPoint = 10;  // where the first plane front is to meet the receiver
inline constexpr int kSourceStart = 20;
inline constexpr int kIsoEmission = 20;  // + i: the x of emission i as the moving frame sees it

// In dT, + i: the line of sight at the source for reception i.
inline constexpr int kSightAtSource = kFronts;

// The points that are the two ends of a membrane. A front's ends bear the source membrane's
// numbers.
struct Ends {
  int a;
  int b;
};
inline constexpr Ends kReceiverMembrane{11, 12};
inline constexpr Ends kSourceMembrane{21, 22};

// The values of `kod`: which experiment of the medium window the tables belong to.
inline constexpr int kFieldMaximaRun = 0;
inline constexpr int kDensityRun = 1;
inline constexpr int kPeriodSearchRun = 2;

// How much of the awaited front has reached the receiver.
enum class Arrival { kNone, kEndA, kEndB, kWhole };

struct Constants {
  Real Pi = 3.14159265358979;  // the frame calculator replaces it for every window
  Real DegPerRad = 180 / Pi;
  Real RoundK = 1000000;      // reports and the data file keep millionths
  Real eV = 1e-19 * 1.60218;  // J

  bool operator==(const Constants&) const = default;
};

struct BodyState {
  Table<48> X, Y;   // the named points
  Table<2> VX, VY;  // velocities
  Table<2> V;       // speeds

  VecRef Position(int point) { return {X[point], Y[point]}; }
  Vec Position(int point) const { return {X[point], Y[point]}; }
  VecRef Velocity(int body) { return {VX[body], VY[body]}; }
  Vec Velocity(int body) const { return {VX[body], VY[body]}; }
  Body receiver() const { return {Position(kReceiver), Velocity(kReceiver)}; }
  Body source() const { return {Position(kSource), Velocity(kSource)}; }

  void UpdateSpeeds() {
    for (const int body : {kReceiver, kSource}) V[body] = Length(Velocity(body));
  }
  void MoveBodies(Real time) {
    Position(kReceiver) = receiver().After(time);
    Position(kSource) = source().After(time);
  }

  bool operator==(const BodyState&) const = default;
};

struct SignalState {
  Real Vs;                   // speed of the signal
  Real Vs0;                  // the same in the medium at rest, at density 1
  Real Vsv = kSpeedOfLight;  // speed of the signal by which an observer at the origin sees events
  Real T00;                  // period of the transmitter
  Real v0;                   // its frequency, 1/s

  bool operator==(const SignalState&) const = default;
};

struct RunState {
  Real T;                 // the model clock
  Real T0;                // its reading at the start, or at the last restart by hand
  Real TimeStep;          // s
  std::int64_t NC = 0;    // steps since the last display point
  int NC0 = 0;            // steps between display points
  bool StopFlag = false;  // the run is to end at its next display point
  int PeriodNo = 0;       // the awaited front; in the field experiment, the maxima found
  Arrival RecvState = Arrival::kNone;
  bool WarnOnce = false;  // the warning about a short period is still to be given
  int kod = 0;            // see above; the main window leaves the sign of the receiver's VX here

  void BeginRun(Real start_time, int first_period) {
    T = T0 = start_time;
    NC = 0;
    StopFlag = false;
    PeriodNo = first_period;
    RecvState = Arrival::kNone;
  }

  bool AtDisplayPoint() const { return NC >= NC0; }
  void ForceDisplayPoint() { NC = NC0; }
  void EndWithThisStep() {
    ForceDisplayPoint();
    StopFlag = true;
  }

  bool operator==(const RunState&) const = default;
};

// One row for each front. Which row a reception goes to is stated with each experiment.
struct PeriodTables {
  Table<kFronts> Tn2, Xn2, Yn2;  // time and place of an emission
  Table<kFronts> Tk1, Xk1, Yk1;  // time and place of a reception
  Table<kFronts> Tn1, Xn1, Yn1;  // a second event at the receiver, which each experiment defines
  Table<kFronts> Xk2, Yk2;       // the source at the moment of a reception
  Table<kFronts> Qn1, Qn2;       // a body's heading, less the line of sight once that is known
  Table<kFronts> Vs1, Vs2;       // at receiver and source: the signal's speed, or a membrane's tilt
  Table<kSightAtSource + kFronts> dT;  // line of sight at the receiver, then at the source
  DynamicTable<> An;                   // direction of a front, or of a ray of the fan
  DynamicTable<> Q3r;                  // the same as it is really observed

  VecRef Emission(int i) { return {Xn2[i], Yn2[i]}; }
  Vec Emission(int i) const { return {Xn2[i], Yn2[i]}; }
  VecRef Reception(int i) { return {Xk1[i], Yk1[i]}; }
  Vec Reception(int i) const { return {Xk1[i], Yk1[i]}; }
  VecRef ReceiverAt(int i) { return {Xn1[i], Yn1[i]}; }
  Vec ReceiverAt(int i) const { return {Xn1[i], Yn1[i]}; }
  VecRef SourceAt(int i) { return {Xk2[i], Yk2[i]}; }
  Vec SourceAt(int i) const { return {Xk2[i], Yk2[i]}; }

  // From the reception in the row before to the one in this row: an observed period.
  Real IntervalUpTo(int row) const { return Tk1[row] - Tk1[row - 1]; }

  bool operator==(const PeriodTables&) const = default;
};

// For the scene (row 0) or for a front, one cell for each named point.
using PointTable = Table<kFronts, Table<kSourceMembrane.b>>;

struct DrawingState {
  Real ML;    // metres per picture unit
  Real Mvv0;  // v/v0 per graph unit
  Real MT;    // seconds per graph unit

  // Where moving things were last drawn, to be erased there.
  PointTable XDrawn, YDrawn;
  Real X1aso, Y1aso, X2aso, Y2aso;  // the two bodies in the medium window
  Real RfDrawn;                     // radius of the circular front

  VecRef Drawn(int row, int point) { return {XDrawn[row][point], YDrawn[row][point]}; }
  VecRef DrawnReceiver() { return {X1aso, Y1aso}; }
  VecRef DrawnSource() { return {X2aso, Y2aso}; }

  bool operator==(const DrawingState&) const = default;
};

struct CircularFrontState {
  Real Rf;         // radius of the awaited front
  int SgnVX2 = 0;  // the signs of the source's velocity
  int SgnVY2 = 0;

  bool operator==(const CircularFrontState&) const = default;
};

struct MediumState {
  bool medium_ready = false;  // the last set-up of the medium window was completed

  Real VXiso;            // velocity of the moving frame along x
  Real kT1, kT2, kTiso;  // rates of the clocks of receiver, source and moving frame
  Real Omega;            // angular frequency of the source, rad/s
  Real X2iso0, VX2iso;   // the source's start and velocity along x in the moving frame

  int Np = 0;  // number of layers
  Real Kp;     // density coefficient; in the field experiment, the factor of the field
  Real Y2iso;  // height of the bottom of layer 1
  Real Asr;    // thickness of a layer

  int Nray = 0;               // the fan has rays 0..Nray
  Real Tmp1;                  // direction of ray 0, from +y toward +x
  Real Tmp2;                  // angle between neighbouring rays
  DynamicTable<> RayX, RayY;  // the tip of each ray
  DynamicTable<> RaySin;      // sine of its angle to the vertical
  DynamicTable<int> RayDir;   // +1 while it climbs, -1 after a total reflection
  DynamicTable<> Pray;        // density of the layer of its last step
  DynamicTable<> Vray1;       // its speed in layer 1

  Real Q2;      // heading of the radiating charge
  Real Vs1Rel;  // field strength in the previous step

  VecRef RayTip(int j) { return {RayX[j], RayY[j]}; }

  bool operator==(const MediumState&) const = default;
};

struct MembraneState {
  Real L1, L2;        // lengths of the membranes
  Real A1, A2;        // their tilts; in the density run A1 is the heading of the last ray moved
  Real Alfa;          // the mirror's tilt as measured
  int Nf = 0;         // plane fronts emitted so far
  PointTable Xf, Yf;  // the ends of each front
  Table<kFronts> VXf, VYf;  // its velocity

  VecRef FrontEnd(int i, int end) { return {Xf[i][end], Yf[i][end]}; }
  Vec FrontEnd(int i, int end) const { return {Xf[i][end], Yf[i][end]}; }
  VecRef FrontVelocity(int i) { return {VXf[i], VYf[i]}; }

  bool operator==(const MembraneState&) const = default;
};

struct Model : Constants,
               BodyState,
               SignalState,
               RunState,
               PeriodTables,
               DrawingState,
               CircularFrontState,
               MediumState,
               MembraneState {
  bool operator==(const Model&) const = default;
};

}  // namespace ondrax
