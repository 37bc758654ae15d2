"""Pictures of traverses, VLP curves and the slug-flow map with matplotlib,
imported only when a picture is asked for."""

import os

import numpy as np

from . import _units as U


def _axes(ax, figsize):
    if ax is not None:
        return ax.figure, ax
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=figsize)
    return fig, ax


def _measured_series(measured, depth_name):
    """[(label, depth, pressure)] from a CSV path, a DataFrame or a mapping
    with a column MD (or TVD) and one column per pressure series."""
    if measured is None:
        return []
    if isinstance(measured, (str, os.PathLike)):
        from ._wells import _read_csv_survey
        cols = _read_csv_survey(os.fspath(measured))
    elif hasattr(measured, "columns"):
        cols = {str(c): np.asarray(measured[c], dtype=float) for c in measured.columns}
    elif hasattr(measured, "keys"):
        cols = {str(k): measured[k] for k in measured.keys()}
    else:
        raise TypeError("measured must be a CSV path, a DataFrame or a mapping")
    key = next((k for k in cols if k.strip().lower() == depth_name), None)
    if key is None:
        raise ValueError("measured points need a column %s; they have %s"
                         % (depth_name.upper(), ", ".join(cols)))
    depth = np.asarray(cols[key], dtype=float)
    return [(k, depth, np.asarray(v, dtype=float)) for k, v in cols.items() if k != key]


def plot_traverses(traverses, ax=None, depth="md", measured=None, temperature=True,
                   title=None, figsize=(6.4, 7.2)):
    """Pressure against depth, depth increasing downward, one curve per
    correlation; ``measured`` points (a CSV path, DataFrame or mapping with a
    column MD or TVD, as ``depth``, and one pressure column per series, in the
    traverses' units) overlaid; the temperature of the first traverse on a
    second axis (``temperature=False`` leaves it out). A traverse that stopped
    short is drawn to its last row and its failure depth marked. Returns the
    figure."""
    if depth not in ("md", "tvd"):
        raise ValueError("depth must be 'md' or 'tvd', not %r" % (depth,))
    if not traverses:
        raise ValueError("nothing to plot")
    units = traverses[0].units
    fig, ax = _axes(ax, figsize)
    lunit, punit = U.unit("length", units), U.unit("pressure", units)
    for t in traverses:
        label = t.correlation if t.ok else "%s (%s)" % (t.correlation, t.status_name)
        (line,) = ax.plot(t.p, getattr(t, depth), label=label, lw=1.6)
        if not t.ok and len(t) and depth == "md" and np.isfinite(t.md_fail):
            ax.plot([t.p[-1]], [t.md_fail], "x", color=line.get_color(), ms=8)
    for name, d, p in _measured_series(measured, depth):
        ax.plot(p, d, "o", ms=4, mfc="none", label=name)
    ax.set_xlabel("pressure [%s]" % punit)
    ax.set_ylabel("%s [%s]" % ("measured depth" if depth == "md" else "true vertical depth",
                               lunit))
    if not ax.yaxis_inverted():
        ax.invert_yaxis()
    ax.grid(True, alpha=0.3)
    handles, labels = ax.get_legend_handles_labels()
    if temperature and len(traverses[0]):
        t0 = traverses[0]
        ax2 = ax.twiny()
        (tl,) = ax2.plot(t0.t, getattr(t0, depth), color="0.45", ls="--", lw=1.2,
                         label="temperature")
        ax2.set_xlabel("temperature [%s]" % U.unit("temperature", units), color="0.35")
        ax2.tick_params(axis="x", colors="0.35")
        handles.append(tl)
        labels.append("temperature")
    ax.legend(handles, labels, loc="best", fontsize="small")
    if title:
        fig.suptitle(title)
    return fig


def plot_vlp(curves, ax=None, title=None, figsize=(7.2, 5.4)):
    """The VLP curves of a VlpCurves mapping, the inflow relation (dashed)
    and the operating points. Returns the figure."""
    fig, ax = _axes(ax, figsize)
    units = curves.units
    qunit, punit = U.unit("rate", units), U.unit("pressure", units)
    for name, c in curves.items():
        (line,) = ax.plot(c.q, c.p, "-", marker=".", label=name, lw=1.6)
        op = c.operating
        if op is not None and op.found:
            ax.plot([op.q], [op.p], "o", ms=8, color=line.get_color(), mec="k",
                    label="%s: %.4g %s at %.4g %s" % (name, op.q, qunit, op.p, punit))
    inflow = curves.inflow
    if inflow is not None:
        # Up to just short of the open flow, where pwf reaches zero.
        q = np.linspace(0.0, inflow.open_flow * (1.0 - 1e-9), 201)
        ax.plot(q, inflow.pwf(q), "k--", lw=1.6, label="inflow (%s)" % inflow.kind)
    ax.set_xlabel("liquid rate [%s]" % qunit)
    ax.set_ylabel("bottom-hole pressure [%s]" % punit)
    ax.set_xlim(left=0.0)
    ax.set_ylim(bottom=0.0)
    ax.grid(True, alpha=0.3)
    ax.legend(loc="best", fontsize="small")
    if title:
        ax.set_title(title)
    return fig


def plot_map(result, ax=None, title=None, figsize=(6.4, 5.4)):
    """The slug-flow map of a CALCMAPRESULTS result: log-log axes of the
    superficial velocities (gas across, liquid up), the region where slug flow
    can exist (STAB > 0) shaded and its boundary (STAB = 0) drawn. Returns the
    figure."""
    fig, ax = _axes(ax, figsize)
    vsg = np.asarray(result.VSGGRD, dtype=float)
    vsl = np.asarray(result.VSLGRD, dtype=float)
    stab = np.asarray(result.STAB, dtype=float).reshape(len(vsl), len(vsg))
    ax.set_xscale("log")
    ax.set_yscale("log")
    if vsg.size >= 2 and vsl.size >= 2:
        # The region and its boundary from the same interpolated field, so
        # that the shading ends on the line.
        finite = np.where(np.isfinite(stab), stab, np.nan)
        top = np.nanmax(finite) if np.any(np.isfinite(finite)) else np.nan
        if top > 0:
            ax.contourf(vsg, vsl, finite, levels=[0.0, top], colors=["#f4a582"], alpha=0.6)
        if np.nanmin(finite) < 0 < top:
            ax.contour(vsg, vsl, finite, levels=[0.0], colors="k", linewidths=1.4)
    else:
        ax.scatter(np.repeat(vsg[None, :], vsl.size, 0).ravel(),
                   np.repeat(vsl[:, None], vsg.size, 1).ravel(),
                   c=np.where(stab.ravel() > 0, "#d6604d", "#cccccc"))
    from matplotlib.patches import Patch
    ax.legend([Patch(color="#f4a582", alpha=0.6)], ["slug flow (STAB > 0)"], loc="best",
              fontsize="small")
    ax.set_xlabel("gas superficial velocity [m/s]")
    ax.set_ylabel("liquid superficial velocity [m/s]")
    if vsg.size >= 2 and vsl.size >= 2:
        ax.set_xlim(vsg.min(), vsg.max())
        ax.set_ylim(vsl.min(), vsl.max())
    if title:
        ax.set_title(title)
    return fig
