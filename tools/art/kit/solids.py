"""Isometric solids. One cell is 100 units; x runs down-right, y down-left, z up."""
from functools import partial

from .colour import INK, LINE, WALNUT, light, shade, side_tones, view
from .shapes import at, group, hull, path, polar, poly, rect, rounded, stroke


def iso(x, y, z=0): return .8 * (x - y), .4 * (x + y) - z
def stand(x, y, z, *art, s=1): return at(*iso(x, y, z), *art, s=s)
def plane(u, v, x, y, z, *art): return group("matrix(%.3f %.3f %.3f %.3f %.1f %.1f)" % (*iso(*u), *iso(*v), *iso(x, y, z)), *art)

on_top = partial(plane, (1, 0, 0), (0, 1, 0))      # floors and table tops
on_front = partial(plane, (1, 0, 0), (0, 0, -1))   # faces that look down-left, and the right wall
on_side = partial(plane, (0, -1, 0), (0, 0, -1))   # faces that look down-right, and the left wall

def box(x, y, z, w, d, h, colour, r=10, soft=3, line=LINE):
    """Rounded three-tone box. `r` eases the corners in plan, `soft` the top and bottom edges."""
    def ring(angle, base, up):
        gap, rise = soft - polar(soft, angle)[0], polar(soft, angle)[1]
        plan = [(x + gap, y + gap), (x + w - gap, y + gap), (x + w - gap, y + d - gap), (x + gap, y + d - gap)]
        return [iso(px, py, base + up * rise) for px, py in rounded(plan, r)]
    top = [p for angle in (25, 45, 65, 90) for p in ring(angle, z + h - soft, 1)]
    body = top + ring(0, z + h - soft, 1) + [p for angle in (0, 25, 45, 65) for p in ring(angle, z + soft, -1)]
    left, right = side_tones(colour)
    return (path(hull(body), left, 0) + path(hull([p for p in body if p[0] >= iso(x + w, y + d)[0] - .1]), right, 0)
            + path(hull(top), light(colour), 0) + stroke(hull(body), INK, line))

def cushion(x, y, z, w, d, h, colour): return box(x, y, z, w, d, h, colour, min(w, d) * .3, min(w, d, h) * .45)

def slab(profile, y, depth, colour, r=10, line=LINE):
    """A convex (x, z) profile, listed anticlockwise, pushed from y to y + depth: headboards, gables."""
    points = rounded(profile, r)
    upper = [p for a, b in zip(points, points[1:] + points[:1]) if a[0] - b[0] > abs(b[1] - a[1]) * .8 for p in (a, b)]
    def swept(part): return hull([iso(px, py, pz) for px, pz in part for py in (y, y + depth)])
    left, right = side_tones(colour)
    return (path(swept(points), right, 0) + path(swept(upper), light(colour), 0)
            + path(poly(iso(px, y + depth, pz) for px, pz in points), left, 0) + stroke(swept(points), INK, line))

def dome(x, z, w, h, rise):
    """Profile for slab(): a panel with an arched top."""
    return [(x, z), (x + w, z)] + [(x + w / 2 + polar(w / 2, a)[0], z + h - rise + polar(rise, a)[1]) for a in range(0, 181, 15)]

def cylinder(x, y, z, r, h, colour, top=None, lid=None, line=LINE):
    """Upright cylinder; a different `top` radius makes pots, lampshades and cones."""
    def ring(radius, height, start=0, end=360): return [iso(*polar(radius, a - 45), height) for a in range(start, end + 1, 6)]
    top = r if top is None else top
    body, arc = hull(ring(r, 0) + ring(top, h)), (114, 180) if view.mirrored else (0, 66)
    return stand(x, y, z, path(body, colour, 0), path(hull(ring(r, 0, *arc) + ring(top, h, *arc)), shade(colour), 0),
                 path(poly(ring(top, h)), lid or light(colour), 0) if top > r * .6 else "", stroke(body, INK, line))

def contact_shadow(x, y, w, d, r=26):
    return on_top(x, y, 0, *(rect(5 - g, -g, w + 2 * g, d + 2 * g, r + g, "#8A3F4A", 0, alpha=.13) for g in (10, 0)))

def legs(w, d, h, colour=WALNUT, inset=14, r=6):
    return "".join(cylinder(x, y, 0, r, h, colour, r + 2.5) for x in (inset, w - inset) for y in (inset, d - inset))

def turned(draw, *args):
    """The piece facing down-right: mirror the geometry and swap the two side tones."""
    view.mirrored = True
    art = group("scale(-1 1)", draw(*args))
    view.mirrored = False
    return art
