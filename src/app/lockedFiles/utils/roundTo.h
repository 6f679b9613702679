#pragma once

// The n-decimal value nearest the exact binary value of x, ties away from zero
// (what QString::number(x, 'f', n) prints): roundTo(2.675, 2) is 2.67, roundTo(0.125, 2) 0.13.
double roundTo(double x, int decimals);
