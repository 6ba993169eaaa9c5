#include "moon/moonphases.h"

#include <cmath>

namespace orv::moon {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSynodicMonth = 29.530588861; // days, mean
constexpr double kLunationsPerYear = 12.3685;  // mean lunations per Julian year
constexpr double kUnixEpochJd = 2440587.5;     // 1970-01-01 00:00 UT
constexpr double kSecondsPerDay = 86400.0;

double Rad(double degrees) noexcept
{
  return std::fmod(degrees, 360.0) * kPi / 180.0;
}

/// The periodic terms of a new or a full moon (Meeus 49, the two lists differ
/// only in their first coefficients).
double NewOrFullTerms(bool full, double e, double m, double mp, double f, double om) noexcept
{
  const double c[6] = {full ? -0.40614 : -0.40720, full ? 0.17302 : 0.17241, full ? 0.01614 : 0.01608,
                       full ? 0.01043 : 0.01039,   full ? 0.00734 : 0.00739, full ? -0.00515 : -0.00514};
  return c[0] * std::sin(mp) + c[1] * e * std::sin(m) + c[2] * std::sin(2 * mp) + c[3] * std::sin(2 * f) +
         c[4] * e * std::sin(mp - m) + c[5] * e * std::sin(mp + m) +
         (full ? 0.00209 : 0.00208) * e * e * std::sin(2 * m) - 0.00111 * std::sin(mp - 2 * f) -
         0.00057 * std::sin(mp + 2 * f) + 0.00056 * e * std::sin(2 * mp + m) - 0.00042 * std::sin(3 * mp) +
         0.00042 * e * std::sin(m + 2 * f) + 0.00038 * e * std::sin(m - 2 * f) -
         0.00024 * e * std::sin(2 * mp - m) - 0.00017 * std::sin(om) - 0.00007 * std::sin(mp + 2 * m) +
         0.00004 * std::sin(2 * mp - 2 * f) + 0.00004 * std::sin(3 * m) + 0.00003 * std::sin(mp + m - 2 * f) +
         0.00003 * std::sin(2 * mp + 2 * f) - 0.00003 * std::sin(mp + m + 2 * f) +
         0.00003 * std::sin(mp - m + 2 * f) - 0.00002 * std::sin(mp - m - 2 * f) -
         0.00002 * std::sin(3 * mp + m) + 0.00002 * std::sin(4 * mp);
}

/// The periodic terms of the quarters, without the ±W correction.
double QuarterTerms(double e, double m, double mp, double f, double om) noexcept
{
  return -0.62801 * std::sin(mp) + 0.17172 * e * std::sin(m) - 0.01183 * e * std::sin(mp + m) +
         0.00862 * std::sin(2 * mp) + 0.00804 * std::sin(2 * f) + 0.00454 * e * std::sin(mp - m) +
         0.00204 * e * e * std::sin(2 * m) - 0.00180 * std::sin(mp - 2 * f) - 0.00070 * std::sin(mp + 2 * f) -
         0.00040 * std::sin(3 * mp) - 0.00034 * e * std::sin(2 * mp - m) + 0.00032 * e * std::sin(m + 2 * f) +
         0.00032 * e * std::sin(m - 2 * f) - 0.00028 * e * e * std::sin(mp + 2 * m) +
         0.00027 * e * std::sin(2 * mp + m) - 0.00017 * std::sin(om) - 0.00005 * std::sin(mp - m - 2 * f) +
         0.00004 * std::sin(2 * mp + 2 * f) - 0.00004 * std::sin(mp + m + 2 * f) +
         0.00004 * std::sin(mp - 2 * m) + 0.00003 * std::sin(mp + m - 2 * f) + 0.00003 * std::sin(3 * m) +
         0.00002 * std::sin(2 * mp - 2 * f) + 0.00002 * std::sin(mp - m + 2 * f) -
         0.00002 * std::sin(3 * mp + m);
}

/// The planetary arguments' terms, the same for every phase.
double PlanetaryTerms(double k, double t) noexcept
{
  static constexpr double kCoefficient[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110,
                                              0.000062, 0.000060, 0.000056, 0.000047, 0.000042,
                                              0.000040, 0.000037, 0.000035, 0.000023};
  static constexpr double kStart[14] = {299.77, 251.88, 251.83, 349.42, 84.66,  141.74, 207.14,
                                        154.84, 34.52,  207.19, 291.34, 161.72, 239.56, 331.55};
  static constexpr double kRate[14] = {0.107408,  0.016321,  26.651886, 36.412478, 18.206239,
                                       53.303771, 2.453732,  7.306860,  27.261239, 0.121824,
                                       1.844379,  24.198154, 25.513099, 3.592518};
  double sum = 0;
  for (int i = 0; i < 14; ++i) {
    double a = kStart[i] + kRate[i] * k;
    if (i == 0)
      a -= 0.009173 * t * t;
    sum += kCoefficient[i] * std::sin(Rad(a));
  }
  return sum;
}

} // namespace

double PhaseJde(std::int64_t lunation, TPhase phase) noexcept
{
  const double k = static_cast<double>(lunation) + static_cast<int>(phase) * 0.25;
  const double t = k / 1236.85; // Julian centuries from J2000.0
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde = 2451550.09766 + kSynodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  const double m = Rad(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
  const double mp = Rad(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
  const double f = Rad(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
  const double om = Rad(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
  switch (phase) {
  case TPhase::New:
  case TPhase::Full:
    jde += NewOrFullTerms(phase == TPhase::Full, e, m, mp, f, om);
    break;
  case TPhase::FirstQuarter:
  case TPhase::LastQuarter: {
    const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) -
                     0.00002 * std::cos(mp - m) + 0.00002 * std::cos(mp + m) + 0.00002 * std::cos(2 * f);
    jde += QuarterTerms(e, m, mp, f, om) + (phase == TPhase::FirstQuarter ? w : -w);
    break;
  }
  }
  return jde + PlanetaryTerms(k, t);
}

double DeltaTSeconds(double y) noexcept
{
  if (y >= 1900 && y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
  }
  if (y >= 1920 && y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y >= 1941 && y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y >= 1961 && y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y >= 1986 && y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
           0.00002373599 * t * t * t * t * t;
  }
  if (y >= 2005 && y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  if (y >= 2050 && y < 2150)
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

std::int64_t PhaseUnixTime(std::int64_t lunation, TPhase phase) noexcept
{
  const double jde = PhaseJde(lunation, phase);
  const double year = 2000 + (jde - 2451545.0) / 365.25;
  const double jd = jde - DeltaTSeconds(year) / kSecondsPerDay;
  return static_cast<std::int64_t>(std::llround((jd - kUnixEpochJd) * kSecondsPerDay));
}

std::int64_t LunationNear(double year) noexcept
{
  return static_cast<std::int64_t>(std::floor((year - 2000) * kLunationsPerYear));
}

} // namespace orv::moon
