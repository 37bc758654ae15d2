/*
 * Builds SVG charts as plain text. Svg gathers markup in one string in the order of the calls,
 * which is also the painting order, and finish wraps it in the root element. Axis::map turns data
 * values into pixels, and path_data and draw_axes place curves, grid and ticks through it, so a
 * chart's curves and axes agree as long as they are given the same two Axis objects.
 */
#include "svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common.h"

namespace pipecorr::cli {

// Three decimals, then trimmed: 12.500 becomes "12.5" and 100.000 becomes "100".
std::string px(double v) {
    if (std::abs(v) < 5e-4) v = 0.0;  // no "-0.000"
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, r.ptr);
    // Trim trailing zeros of the fraction for a compact file.
    while (s.back() == '0') s.pop_back();
    // The zero trimming stops at the point, which keeps the zeros of the whole part; the bare
    // point is then dropped here.
    if (s.back() == '.') s.pop_back();
    return s;
}

// One pass over the characters, so the ampersands of the inserted entities are not escaped again.
// Apostrophes stay as they are, so attribute values must stand in double quotes.
std::string xml_escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
        case '&': o += "&amp;"; break;
        case '<': o += "&lt;"; break;
        case '>': o += "&gt;"; break;
        case '"': o += "&quot;"; break;
        default: o += c;
        }
    }
    return o;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

// The other drawing calls end up here. Nothing is escaped: s must be finished markup.
Svg& Svg::raw(const std::string& s) {
    body_ += s;
    if (!s.empty() && s.back() != '\n') body_ += "\n";
    return *this;
}

// The content s is escaped, but attrs goes in as written and must be valid attribute text.
Svg& Svg::text(double x, double y, const std::string& s, const std::string& attrs) {
    return raw("<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + (attrs.empty() ? "" : " " + attrs) + ">" +
               xml_escape(s) + "</text>");
}

Svg& Svg::line(double x1, double y1, double x2, double y2, const std::string& attrs) {
    return raw("<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) + "\" " +
               attrs + "/>");
}

Svg& Svg::rect(double x, double y, double w, double h, const std::string& attrs) {
    return raw("<rect x=\"" + px(x) + "\" y=\"" + px(y) + "\" width=\"" + px(w) + "\" height=\"" + px(h) + "\" " +
               attrs + "/>");
}

// The viewBox repeats the size, so one drawing unit is one pixel. The body is left untouched and
// the call can be repeated.
std::string Svg::finish() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           px(width_) + "\" height=\"" + px(height_) + "\" viewBox=\"0 0 " + px(width_) + " " + px(height_) +
           "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n" + body_ + "</svg>\n";
}

// Interpolates without clamping, so values outside [lo, hi] land outside the pixel range. lo and
// hi must differ, and a log axis needs positive values. A log axis from 0.01 to 100 over pixels 0
// to 400 puts 1 at (0 + 2) / 4 * 400 = 200.
double Axis::map(double v) const {
    if (log) {
        const double a = std::log10(lo), b = std::log10(hi);
        return p0 + (std::log10(v) - a) / (b - a) * (p1 - p0);
    }
    return p0 + (v - lo) / (hi - lo) * (p1 - p0);
}

namespace {

// The flag has no effect on a linear axis, so one flag serves a chart that mixes both kinds. The
// axis limits are still plain values, hence the logarithms here.
double map_coord(const Axis& a, double v, bool already_log) {
    if (a.log && already_log) {
        const double lo = std::log10(a.lo), hi = std::log10(a.hi);
        return a.p0 + (v - lo) / (hi - lo) * (a.p1 - a.p0);
    }
    return a.map(v);
}

// Tick label of a decade value without exponent notation: 0.001 ... 1000.
std::string decade_label(int e) {
    // e = 3 gives "1000" and e = -3 gives "0." + "00" + "1"; beyond five decades either way the
    // exponent form keeps labels short.
    if (e >= 0 && e <= 5) return std::string("1") + std::string(static_cast<size_t>(e), '0');
    if (e < 0 && e >= -5) return "0." + std::string(static_cast<size_t>(-e - 1), '0') + "1";
    return "1e" + std::to_string(e);
}

}  // namespace

// Each part starts its own subpath with M; an empty part adds nothing, not even the closing Z.
std::string path_data(const std::vector<std::vector<Pt>>& parts, const Axis& ax, const Axis& ay, bool close,
                      bool already_log) {
    std::string d;
    for (const auto& part : parts) {
        for (size_t i = 0; i < part.size(); ++i) {
            d += i == 0 ? "M" : "L";
            d += px(map_coord(ax, part[i].x, already_log)) + " " + px(map_coord(ay, part[i].y, already_log));
        }
        if (close && !part.empty()) d += "Z";
    }
    return d;
}

// A linear tick value: whole numbers in full (10000, not 1e+04).
std::string tick_label(double v) {
    if (v == std::trunc(v) && std::abs(v) < 1e9) return std::to_string(static_cast<long long>(v));
    return num(v, 4);
}

// The step is the first round number not below the raw spacing: 0 to 37 with target 5 gives raw
// 7.4, mag 1 and step 10, hence ticks at 0, 10, 20 and 30.
std::vector<double> linear_ticks(double lo, double hi, int target) {
    std::vector<double> t;
    if (!(hi > lo)) return {lo};
    const double raw = (hi - lo) / target;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double step = mag;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * mag;
        if (step >= raw) break;
    }
    // The small tolerances keep an end tick that rounding would push just outside the range, and
    // turn a near-zero sum into a plain 0.
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-9; v += step)
        t.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return t;
}

// ay.p0 is the bottom edge and the larger number, because SVG pixels count downward; the frame's
// height would come out negative otherwise.
void draw_axes(Svg& svg, const Axis& ax, const Axis& ay, const std::string& xtitle, const std::string& ytitle) {
    const double left = ax.p0, right = ax.p1, bottom = ay.p0, top = ay.p1;
    const std::string grid = "stroke=\"#d9d9d9\" stroke-width=\"0.8\"";
    const std::string tick = "stroke=\"#000\" stroke-width=\"1\"";
    const std::string label = "font-size=\"12\" fill=\"#000\"";
    auto ticks = [&](const Axis& a, bool horizontal) {
        if (a.log) {
            // e0 and e1 are the first and last whole decades in the range. The loop starts a
            // decade lower to catch minor ticks: from lo = 0.05, e0 is -1 and the loop starts at
            // -2, drawing 0.05 to 0.09 before the labelled 0.1.
            const int e0 = static_cast<int>(std::ceil(std::log10(a.lo) - 1e-9));
            const int e1 = static_cast<int>(std::floor(std::log10(a.hi) + 1e-9));
            for (int e = static_cast<int>(std::floor(std::log10(a.lo))); e <= e1; ++e) {
                for (int m = 1; m <= 9; ++m) {
                    const double v = m * std::pow(10.0, e);
                    if (v < a.lo * (1 - 1e-9) || v > a.hi * (1 + 1e-9)) continue;
                    const double p = a.map(v);
                    const bool major = m == 1 && e >= e0;
                    const double len = major ? 7 : 4;
                    if (horizontal) {
                        if (major) svg.line(p, top, p, bottom, grid);
                        svg.line(p, bottom, p, bottom + len, tick);
                        if (major)
                            svg.text(p, bottom + 22, decade_label(e), label + " text-anchor=\"middle\"");
                    } else {
                        if (major) svg.line(left, p, right, p, grid);
                        svg.line(left - len, p, left, p, tick);
                        if (major) svg.text(left - 10, p + 4, decade_label(e), label + " text-anchor=\"end\"");
                    }
                }
            }
        } else {
            // A reversed axis (depth increasing downward) has lo above hi.
            for (double v : linear_ticks(std::min(a.lo, a.hi), std::max(a.lo, a.hi))) {
                const double p = a.map(v);
                if (horizontal) {
                    svg.line(p, top, p, bottom, grid);
                    svg.line(p, bottom, p, bottom + 6, tick);
                    svg.text(p, bottom + 20, tick_label(v), label + " text-anchor=\"middle\"");
                } else {
                    svg.line(left, p, right, p, grid);
                    svg.line(left - 6, p, left, p, tick);
                    svg.text(left - 9, p + 4, tick_label(v), label + " text-anchor=\"end\"");
                }
            }
        }
    };
    ticks(ax, true);
    ticks(ay, false);
    svg.rect(left, top, right - left, bottom - top, "fill=\"none\" stroke=\"#000\" stroke-width=\"1.2\"");
    svg.text((left + right) / 2, bottom + 46, xtitle, "font-size=\"14\" text-anchor=\"middle\"");
    // The y title is rotated about its own anchor, so the same two numbers must appear in the
    // position and in the transform.
    const double ym = (top + bottom) / 2, xt = left - (ax.log || ay.log ? 62 : 58);
    svg.text(xt, ym, ytitle,
             "font-size=\"14\" text-anchor=\"middle\" transform=\"rotate(-90 " + px(xt) + " " + px(ym) + ")\"");
}

}  // namespace pipecorr::cli
