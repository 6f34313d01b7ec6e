// Helpers shared by the set-up routines and drivers.
#pragma once

#include <cstdint>
#include <string>

#include "phrea/core/modeldata.h"

namespace phrea::drivers {

// The value of an input text: its leading number, or in Monte Carlo mode, for a text holding
// "Monte", the sample of the variable named after the text's first ":" for the draw.
double InputValue(const ProgramState& state, const std::string& text, bool monteCarlo, int draw, ModelKind kind);

// Classic arithmetic: division by zero, overflow and invalid operations raise run-time errors
// 11, 6 and 5 instead of storing an infinity or not-a-number.
double Divide(double a, double b);
double CheckedExp(double x);
double CheckedSqrt(double x);
double Checked(double value);  // 6 for an infinity, 5 for not-a-number

// Point count of a range from the record's fields: 1 for a zero interval, else
// (max - min) / interval + 1 rounded half to even (error 6 beyond 16 bits); below 1 gives 1.
int16_t PointCount(double minimum, double maximum, double interval);

// The text of a value at the point: FormatByMagnitude, read back, in Str form.
std::string ValueText(double value);

// text fitted to width characters: cut, or padded on the right with blanks.
std::string Fit(const std::string& text, size_t width);

// Copies text into a fixed blank-padded field of width bytes.
void PutFixed(char* field, size_t width, const std::string& text);
std::string GetFixed(const char* field, size_t width);

// Numeric value of a superposition row's concentration and time texts.
double RowConcentration(const ProgramState& state, int row);
double RowTime(const ProgramState& state, int row);

// Iteration count of the saved Monte Carlo set of a kind (0 for ModelKind::None).
int32_t StoredIterations(const ProgramState& state, ModelKind kind);

}  // namespace phrea::drivers
