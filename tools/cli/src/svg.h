// A small SVG writer for the tool's charts: shapes, text, and axes with
// logarithmic (decade) or linear ticks.
#pragma once

#include <string>
#include <vector>

#include "contour.h"

namespace pipecorr::cli {

// Fixed-point text of a pixel coordinate.
std::string px(double v);
// Escapes text for XML content and attribute values.
std::string xml_escape(const std::string& s);

class Svg {
public:
    Svg(double width, double height);
    // Raw markup inside the document.
    Svg& raw(const std::string& s);
    Svg& text(double x, double y, const std::string& s, const std::string& attrs = "");
    Svg& line(double x1, double y1, double x2, double y2, const std::string& attrs);
    Svg& rect(double x, double y, double w, double h, const std::string& attrs);
    std::string finish();

private:
    std::string body_;
    double width_, height_;
};

// Maps data values to pixels along one axis; a log axis works on log10 of the value.
struct Axis {
    double lo, hi;    // data range (values, not logarithms)
    double p0, p1;    // pixel positions of lo and hi
    bool log = false;
    double map(double v) const;
};

// SVG path data of polygons (closed) or polylines (open) in data coordinates
// mapped through the two axes; points are taken as given (log axes expect
// log10 values when `already_log` is set).
std::string path_data(const std::vector<std::vector<Pt>>& parts, const Axis& ax, const Axis& ay, bool close,
                      bool already_log);

// Frame, ticks, tick labels and axis titles of a rectangular plot area.
void draw_axes(Svg& svg, const Axis& ax, const Axis& ay, const std::string& xtitle, const std::string& ytitle);

// Tick positions of a linear axis: about `target` round steps covering [lo, hi].
std::vector<double> linear_ticks(double lo, double hi, int target = 5);

}  // namespace pipecorr::cli
