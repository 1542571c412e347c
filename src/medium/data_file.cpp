/*
 * Turns a model's scene and period tables into the text of a data file and reads such a text back.
 * Writing multiplies a value by RoundK and cuts it to a whole number; reading divides by RoundK
 * again, so whatever lies below one unit is lost on the way. Both directions walk the same lists
 * of cells and columns, which therefore fix the format. The reader finds its lines by position and
 * fills a copy of the model, which replaces the caller's after the last check has passed.
 */
#include "medium/data_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "base/text.h"
#include "core/angles.h"

namespace ondrax::medium {
namespace {

constexpr std::string_view kSceneHeader =
    " Vs0            v0           VX1           VX2           VY1           VY2           T0"
    "           kTiso          kod     ";
constexpr std::string_view kRowsHeader =
    "  N             Tn1            Tk1            Xk1           Yk1           Xn2           Yn2"
    "           Qn1           Qn2           Vs1           Vs2";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kColumnWidth = 14;

// The cells of the scene line in their order; `kod` follows them.
auto SceneCells(auto& m) {
  // The constness of `m` passes through: the writer gets pointers to const cells, the reader gets
  // pointers it can store through.
  return std::array{&m.Vs0,         &m.v0, &m.VX[kReceiver], &m.VX[kSource], &m.VY[kReceiver],
                    &m.VY[kSource], &m.T0, &m.kTiso};
}

// The columns of a row, after its number.
struct Column {
  Table<kFronts> PeriodTables::*table;
  bool is_angle = false;
};
// A column is known by its place alone, so moving an entry changes what existing files mean.
constexpr std::array<Column, 10> kColumns{{{&Model::Tn1},
                                           {&Model::Tk1},
                                           {&Model::Xk1},
                                           {&Model::Yk1},
                                           {&Model::Xn2},
                                           {&Model::Yn2},
                                           {&Model::Qn1, true},
                                           {&Model::Qn2, true},
                                           {&Model::Vs1},
                                           {&Model::Vs2}}};

// All the digits, with no exponent.
std::string WholeNumberText(Real x) {
  const Real whole = Fix(x);
  // Catches a negative zero too, which to_chars would print with its sign.
  if (whole == 0) return "0";
  // The largest double has max_exponent10 + 1 = 309 digits before the point; the sign needs one
  // place more.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 3> digits;
  return {digits.data(),
          std::to_chars(digits.begin(), digits.end(), whole.value(), std::chars_format::fixed).ptr};
}

void AppendInNextColumn(std::string& line, std::string_view value) {
  // A line of 2 characters gets 12 blanks and one of 14 gets 14, so a value that just fills its
  // column still stays apart from the next.
  if (!line.empty()) line += Blanks(kColumnWidth - line.size() % kColumnWidth);
  line += value;
}

std::string SceneLine(const Model& m) {
  std::string line;
  for (const Real* cell : SceneCells(m)) {
    AppendInNextColumn(line, WholeNumberText(*cell * m.RoundK));
  }
  AppendInNextColumn(line, PrintedNumber(m.kod) + " ");
  return line;
}

std::string RowLine(const Model& m, int i) {
  std::string line = Text(i < 10 ? "0" : "", i);
  for (const auto& [table, is_angle] : kColumns) {
    const Real millionths = m.RoundK * (m.*table)[i];
    AppendInNextColumn(line, WholeNumberText(is_angle ? millionths * m.DegPerRad : millionths));
  }
  return line;
}

std::vector<std::string_view> Fields(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string_view> fields = Split(line, ' ');
  // A run of blanks splits into empty fields, which would otherwise count as cells.
  std::erase(fields, std::string_view{});
  return fields;
}

Real ReadWholeNumber(std::string_view field) {
  if (field.find_first_not_of("-0123456789") != std::string_view::npos) Raise("no whole number");
  return ReadNumber(field);
}

int ReadWithin(std::string_view field, int least, int most) {
  const Real number = ReadWholeNumber(field);
  // Checked before the conversion, so that the int can hold the result.
  if (number < least || number > most) Raise("number out of range");
  return FixToCount(number);
}

void LoadScene(const std::vector<std::string_view>& fields, Model& m) {
  const auto cells = SceneCells(m);
  // Eight cells and `kod` are needed, nine fields in all; further ones are ignored.
  if (fields.size() <= cells.size()) Raise("scene line too short");
  for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = ReadWholeNumber(fields[i]) / m.RoundK;
  m.kod = ReadWithin(fields[cells.size()], INT16_MIN, INT16_MAX);
  // The file holds Vs0 but not Vs.
  m.Vs = m.Vs0;
  m.UpdateSpeeds();
}

void LoadRow(const std::vector<std::string_view>& fields, int i, Model& m) {
  if (fields.size() != 1 + kColumns.size()) Raise("row of the wrong length");
  // Every row overwrites PeriodNo, so the number of the last row is the one that stays. The place
  // in the tables is `i`, which the caller counts.
  m.PeriodNo = ReadWithin(fields.front(), 0, kFronts);
  for (std::size_t field = 1; const auto& [table, is_angle] : kColumns) {
    const Real value = ReadWholeNumber(fields[field++]) / m.RoundK;
    (m.*table)[i] = is_angle ? value / m.DegPerRad : value;
  }
}

}  // namespace

std::string DataFileText(const Model& m, Theory theory) {
  std::string text = Text(kSceneHeader, theory == Theory::kClassical ? "Классика" : "СТО", kLineEnd,
                          SceneLine(m), kLineEnd, kRowsHeader, kLineEnd);
  // A density run that reached its end leaves PeriodNo at kFronts + 1, one past the last row.
  for (int i = 0; i <= std::min(m.PeriodNo, kFronts); ++i) text += Text(RowLine(m, i), kLineEnd);
  return text;
}

void LoadDataFileText(std::string_view text, Model& m) {
  constexpr std::size_t kSceneLine = 1;
  constexpr std::size_t kFirstRowLine = 3;
  const std::vector<std::string_view> lines = Split(text, '\n');
  // Without its line end the last number may have lost digits.
  if (lines.size() <= kFirstRowLine || !text.ends_with('\n')) Raise("file cut off");

  // Whatever the file does not hold keeps the value it has in `m`.
  Model loaded = m;
  LoadScene(Fields(lines[kSceneLine]), loaded);
  for (const Column& column : kColumns) (loaded.*column.table).Fill(0);
  int rows = 0;
  for (std::size_t line = kFirstRowLine; line < lines.size(); ++line) {
    const std::vector<std::string_view> fields = Fields(lines[line]);
    // A blank line is passed over and does not use up a row.
    if (!fields.empty()) LoadRow(fields, rows++, loaded);
  }
  if (rows == 0) Raise("file without rows");

  if (loaded.kod == kFieldMaximaRun) {  // The file does not hold the lines of sight.
    for (int k = 0; k <= kFronts; ++k) {
      // The field run stores this same angle in dT at each maximum, and the graph averages it over
      // a period.
      loaded.dT[k] = AngleRadViaDeg(loaded.Reception(k) - loaded.Emission(k), loaded);
    }
  }
  m = std::move(loaded);
}

}  // namespace ondrax::medium
