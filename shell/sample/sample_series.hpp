#pragma once
// The generated series of the sample data: habit check-ins, the two cars'
// charging and fuel logs and the monthly meter readings. Pure integer
// arithmetic (energy in tenths, litres in hundredths, money in cents, halves
// up), so every machine and both builds give the same figures.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::sample {

struct CheckInPattern {
  std::uint32_t seed = 0;
  double rate = 0;
  std::vector<int> weekdays;  // ISO 1..7; empty: every day draws
};
// The checked days from 120 days ago up to yesterday, oldest first.
std::vector<std::string> checkIns(std::string_view today, const CheckInPattern& pattern);

struct EnergyEntry {
  std::int64_t dayOffset = 0;   // from today
  std::int64_t odometer = 0;    // km after the entry
  std::int64_t hundredths = 0;  // kWh or litres, in hundredths
  std::int64_t costCents = 0;
  std::string_view location;  // home, public, fast or station
};
// 74 charging entries of the electric car.
std::vector<EnergyEntry> chargingLog();
// 18 fuel entries of the petrol car.
std::vector<EnergyEntry> fuelLog();

struct Reading {
  std::string date;
  std::int64_t value = 0;
};
enum class Meter { electricity, gas, solar };
// One reading a month from 14 months ago up to today.
std::vector<Reading> meterReadings(std::string_view today, Meter meter);

}  // namespace quorbit::sample
