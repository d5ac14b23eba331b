"""A small rasteriser of anti-aliased shapes, written into RGBA PNG files.

A shape is a signed distance in pixels (negative inside) with the box it can cover; Canvas.fill paints it with a
colour or a gradient, its edge anti-aliased over one pixel. Shapes combine by union, subtraction and
intersection, grow or shrink by a margin and turn into outlines. Every distance here is 1-Lipschitz (it changes by
at most one per pixel moved), which lets the canvas skip whole 8 x 8 tiles that lie far inside or outside a shape
and fill them without evaluating the distance per pixel: the cost follows a shape's edge, not its area.

Coordinates: x to the right, y downwards, (0, 0) the picture's top-left corner; pixel (i, j) has its centre at
(i + 0.5, j + 0.5). Colours are (r, g, b, a) floats 0 .. 1. Output bytes depend only on the drawing calls (no time
stamps, no platform-dependent state).
"""

import math
import struct
import zlib

TILE = 8
# Half the diagonal of a tile plus the width of the anti-aliased edge: a tile centre farther than this from an edge
# has the whole tile on one side of it.
_TILE_REACH = TILE * math.sqrt(0.5) + 1.0
_HUGE = 1e9


class Shape:
    """A signed distance function `sdf(x, y)` with the box (x0, y0, x1, y1) outside which it is positive."""

    def __init__(self, sdf, box):
        self.sdf = sdf
        self.box = box

    def union(self, *others):
        shapes = (self,) + others
        fns = [s.sdf for s in shapes]
        return Shape(lambda x, y: min(f(x, y) for f in fns), _box_union([s.box for s in shapes]))

    def subtract(self, other):
        f, g = self.sdf, other.sdf
        return Shape(lambda x, y: max(f(x, y), -g(x, y)), self.box)

    def intersect(self, other):
        f, g = self.sdf, other.sdf
        return Shape(lambda x, y: max(f(x, y), g(x, y)), _box_intersection(self.box, other.box))

    def grow(self, margin):
        """The shape widened by `margin` pixels on every side (shrunk for a negative margin)."""
        f = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x, y) - margin, (x0 - margin, y0 - margin, x1 + margin, y1 + margin))

    def outline(self, width):
        """A band `width` pixels wide centred on the shape's edge."""
        f = self.sdf
        half = width / 2
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(f(x, y)) - half, (x0 - half, y0 - half, x1 + half, y1 + half))

    def moved(self, dx, dy):
        f = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def rotated(self, degrees, cx, cy):
        """The shape turned about (cx, cy), clockwise on the picture for positive degrees."""
        a = math.radians(degrees)
        c, s = math.cos(a), math.sin(a)
        f = self.sdf
        x0, y0, x1, y1 = self.box
        corners = [((x - cx) * c - (y - cy) * s + cx, (x - cx) * s + (y - cy) * c + cy)
                   for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
        box = (min(p[0] for p in corners), min(p[1] for p in corners),
               max(p[0] for p in corners), max(p[1] for p in corners))

        def sdf(x, y):
            dx, dy = x - cx, y - cy
            return f(dx * c + dy * s + cx, -dx * s + dy * c + cy)

        return Shape(sdf, box)


def _box_union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def _box_intersection(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


# [SECTION] Primitives


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r, width):
    """A circle's rim of `width` pixels, centred on radius r."""
    return circle(cx, cy, r).outline(width)


def rounded_rect(x0, y0, x1, y1, radius):
    """The rectangle from (x0, y0) to (x1, y1) with corners rounded by `radius`."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(sdf, (x0, y0, x1, y1))


def rect(x0, y0, x1, y1):
    return rounded_rect(x0, y0, x1, y1, 0.0)


def polygon(points):
    """A closed polygon through the points (either winding; edges must not cross)."""
    pts = [(float(x), float(y)) for x, y in points]
    edges = []
    for i, (vx, vy) in enumerate(pts):
        wx, wy = pts[i - 1]
        ex, ey = wx - vx, wy - vy
        edges.append((vx, vy, wy, ex, ey, 1.0 / (ex * ex + ey * ey)))

    def sdf(x, y):
        best = _HUGE
        inside = False
        for vx, vy, wy, ex, ey, inv in edges:
            px, py = x - vx, y - vy
            t = (px * ex + py * ey) * inv
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            bx, by = px - ex * t, py - ey * t
            d = bx * bx + by * by
            if d < best:
                best = d
            # Crossing test of a ray from the point to the right.
            if (vy > y) != (wy > y) and x < vx + py * ex / ey:
                inside = not inside
        dist = math.sqrt(best)
        return -dist if inside else dist

    box = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
    return Shape(sdf, box)


def regular_points(cx, cy, radii, count, start_degrees=-90.0):
    """`count` points around (cx, cy), the radius cycling through `radii` (two radii make a star)."""
    points = []
    for i in range(count):
        a = math.radians(start_degrees + 360.0 * i / count)
        r = radii[i % len(radii)]
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star(cx, cy, outer, inner, tips=5, roundness=0.0):
    """A star with `tips` points; `roundness` pixels soften its corners (the outline stays inside `outer`)."""
    shape = polygon(regular_points(cx, cy, (outer - roundness, inner - roundness), tips * 2))
    return shape.grow(roundness) if roundness else shape


def segment(ax, ay, bx, by, width):
    """A stroke of `width` pixels from (ax, ay) to (bx, by) with round ends."""
    ex, ey = bx - ax, by - ay
    inv = 1.0 / (ex * ex + ey * ey)
    half = width / 2

    def sdf(x, y):
        px, py = x - ax, y - ay
        t = (px * ex + py * ey) * inv
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return math.hypot(px - ex * t, py - ey * t) - half

    box = (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)
    return Shape(sdf, box)


def stroke(points, width):
    """A polyline through the points with round joins and ends."""
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return parts[0].union(*parts[1:]) if len(parts) > 1 else parts[0]


# [SECTION] Paints


class Gradient:
    """A vertical gradient: `top` at y0, `bottom` at y1, clamped outside."""

    def __init__(self, y0, y1, top, bottom):
        self.y0, self.y1, self.top, self.bottom = y0, y1, top, bottom

    def at_row(self, y):
        t = (y - self.y0) / (self.y1 - self.y0)
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return tuple(a + (b - a) * t for a, b in zip(self.top, self.bottom))


def _row_color(paint, y):
    return paint.at_row(y) if isinstance(paint, Gradient) else paint


# [SECTION] Canvas


class Canvas:
    """RGBA pixels, stored premultiplied by alpha in four channel lists, rows from the top."""

    def __init__(self, width, height, background=(0.0, 0.0, 0.0, 0.0)):
        self.width, self.height = width, height
        r, g, b, a = background
        n = width * height
        self.r, self.g, self.b, self.a = [r * a] * n, [g * a] * n, [b * a] * n, [a] * n

    def fill(self, shape, paint, opacity=1.0):
        """Paints the shape over what is there ("over" compositing)."""
        x0, y0, x1, y1 = shape.box
        ix0, iy0 = max(0, int(math.floor(x0 - 1))), max(0, int(math.floor(y0 - 1)))
        ix1, iy1 = min(self.width, int(math.ceil(x1 + 1))), min(self.height, int(math.ceil(y1 + 1)))
        sdf = shape.sdf
        for ty in range(iy0, iy1, TILE):
            ty1 = min(ty + TILE, iy1)
            for tx in range(ix0, ix1, TILE):
                tx1 = min(tx + TILE, ix1)
                d = sdf((tx + tx1) / 2, (ty + ty1) / 2)
                if d > _TILE_REACH:
                    continue
                if d < -_TILE_REACH:
                    for y in range(ty, ty1):
                        self._span(tx, tx1, y, _row_color(paint, y + 0.5), opacity)
                    continue
                for y in range(ty, ty1):
                    color = _row_color(paint, y + 0.5)
                    cy = y + 0.5
                    for x in range(tx, tx1):
                        c = 0.5 - sdf(x + 0.5, cy)
                        if c > 0.0:
                            self._blend(y * self.width + x, color, (1.0 if c > 1.0 else c) * opacity)

    def _span(self, x0, x1, y, color, coverage):
        r, g, b, a = color
        alpha = a * coverage
        start, end = y * self.width + x0, y * self.width + x1
        if alpha >= 1.0:
            n = x1 - x0
            self.r[start:end], self.g[start:end], self.b[start:end] = [r] * n, [g] * n, [b] * n
            self.a[start:end] = [1.0] * n
            return
        for i in range(start, end):
            self._blend(i, color, coverage)

    def _blend(self, i, color, coverage):
        r, g, b, a = color
        alpha = a * coverage
        keep = 1.0 - alpha
        self.r[i] = r * alpha + self.r[i] * keep
        self.g[i] = g * alpha + self.g[i] * keep
        self.b[i] = b * alpha + self.b[i] * keep
        self.a[i] = alpha + self.a[i] * keep

    def paste(self, other, left, top):
        """Draws another canvas over this one with its top-left corner at (left, top)."""
        for y in range(other.height):
            ty = top + y
            if not 0 <= ty < self.height:
                continue
            for x in range(other.width):
                tx = left + x
                if not 0 <= tx < self.width:
                    continue
                j = y * other.width + x
                alpha = other.a[j]
                if alpha <= 0.0:
                    continue
                i = ty * self.width + tx
                keep = 1.0 - alpha
                self.r[i] = other.r[j] + self.r[i] * keep
                self.g[i] = other.g[j] + self.g[i] * keep
                self.b[i] = other.b[j] + self.b[i] * keep
                self.a[i] = alpha + self.a[i] * keep

    def set_pixel(self, x, y, color):
        r, g, b, a = color
        i = y * self.width + x
        self.r[i], self.g[i], self.b[i], self.a[i] = r * a, g * a, b * a, a

    def rgba_bytes(self):
        """The pixels as 8-bit straight-alpha RGBA, rows from the top."""
        out = bytearray(self.width * self.height * 4)
        for i, alpha in enumerate(self.a):
            if alpha <= 0.0:
                continue
            inv = 255.0 / alpha
            o = i * 4
            out[o] = _byte(self.r[i] * inv)
            out[o + 1] = _byte(self.g[i] * inv)
            out[o + 2] = _byte(self.b[i] * inv)
            out[o + 3] = _byte(alpha * 255.0)
        return bytes(out)

    def png(self):
        return encode_png(self.width, self.height, self.rgba_bytes())


def _byte(value):
    v = int(value + 0.5)
    return 0 if v < 0 else 255 if v > 255 else v


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_png(width, height, rgba):
    """An 8-bit RGBA PNG of the pixels (rows from the top), unfiltered and without ancillary chunks, so the bytes
    depend on the pixels alone; flat areas and repeated rows compress well enough at zlib's best level."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))
