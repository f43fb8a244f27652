#pragma once
// Draws an account's monthly chart on the line-chart form: "Tutar" red and "Miktar" blue,
// points at x = month under the month's name, the titles with their totals.
namespace talvo {

class TFCizgi;
struct AylikGrafik;

void aylikGrafikCiz(TFCizgi& f, const AylikGrafik& g);

} // namespace talvo
